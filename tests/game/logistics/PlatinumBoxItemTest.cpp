/*
 * Drives the platinum box popup through a whole line world. PopupWorld prepares a platinum front
 * box, sells it so that the popup opens, and notes the balance from before the sale. Each test
 * then clicks, waits or finishes a video, and compares the money credited since that balance and
 * the analytics events logged after the popup opened. Time and ads are under the test's control,
 * so the ten-second timer and the video's result can be played out step by step.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/floor/Fabric.h"
#include "game/logistics/PlatinumBoxItem.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using game::CurrencyManager;
using game::PlatinumBoxItem;
using line_test::LineOptions;
using line_test::LineWorld;

constexpr double kBoxValue = 2.0;

// A line whose next cut is far away, with a platinum front box worth 2 and the popup open.
struct PopupWorld {
  // The order matters: the store value goes into the options before the world is built, and the
  // prefab is in place before SellBox, which opens the popup from it.
  PopupWorld() {
    LineOptions options;
    // The longest wait in these tests is 12 s, so with 100 s to the next cut no further box is
    // sold by the line and Credited sees the popup's payment alone.
    options.store->SetFloat("CutTimerBase_1", 100.0f);
    world = std::make_unique<LineWorld>(std::move(options));
    world->ads->rewardedAvailable = false;
    world->controller().platBoxPrefab = engine::Template("PlatBox", [](engine::SceneObject& root) {
      auto& popup = root.AddComponent<PlatinumBoxItem>();
      popup.awardText = &root.AddChild("Award").AddComponent<engine::Text>();
      engine::SceneObject& bonus = root.AddChild("Bonus");
      bonus.AddComponent<engine::Button>();
      popup.bonusButton = &bonus;
      popup.bonusButtonText = &bonus.AddChild("Amount").AddComponent<engine::Text>();
      popup.adImg = &bonus.AddChild("Icon").AddComponent<engine::Image>();
      popup.noAd = "no-video";
      popup.video = "video";
      popup.slider = &root.AddChild("Time").AddComponent<engine::Slider>();
    });
    world->Step();
    // The box's own type and the fabric's current type are set alike, and the value is given by
    // hand, so that the sale meets a platinum box worth exactly kBoxValue.
    world->box(0).SetSpecial(game::BoxType::Plat);
    world->fabric().currentBoxType = game::BoxType::Plat;
    world->fabric().boxValue = kBoxValue;
    // Read before the sale, so that money credited on opening the popup would show up in Credited
    // too.
    before = world->currency().count;
    world->controller().SellBox(world->sellButton);
    // Drops what the setup and the sale logged, so that tests can compare the complete list of
    // event names.
    world->analytics->Clear();
    std::vector<PlatinumBoxItem*> open = world->scene().FindObjectsOfType<PlatinumBoxItem>(true);
    // Null when the sale opened no popup. The first test asserts on this; the others use the
    // pointer directly.
    popup = open.empty() ? nullptr : open.front();
  }

  double Credited() const { return world->currency().count - before; }
  // Searches the scene instead of using the popup pointer, which must not be followed once the
  // popup is gone.
  bool PopupGone() const {
    return world->scene().FindObjectsOfType<PlatinumBoxItem>(true).empty();
  }
  bool BonusPressable() const {
    return popup->bonusButton->GetComponent<engine::Button>()->interactable();
  }

  std::unique_ptr<LineWorld> world;
  PlatinumBoxItem* popup = nullptr;
  double before = 0.0;
};

// Gives the latest event of that name, or null when none was logged; it does not count them.
const RecordingAnalytics::Call* OnlyEvent(LineWorld& world, const std::string& name) {
  return world.analytics->LastEvent(name);
}

// std::get throws when the stored type is not T, so a lookup checks the property's type as well as
// its name. A missing name fails the test but returns T{}, so the remaining checks still run.
template <class T>
T Property(const RecordingAnalytics::Call& call, const std::string& name) {
  for (const auto& [key, value] : call.properties) {
    if (key == name) return std::get<T>(value);
  }
  ADD_FAILURE() << "no property " << name;
  return T{};
}

TEST(PlatinumBoxItem, ShowsThePlainAndTheVideoAmounts) {
  PopupWorld open;
  ASSERT_NE(open.popup, nullptr);
  EXPECT_EQ(open.popup->awardText->text(), CurrencyManager::CountToStr(kBoxValue));
  // The video is worth five times the box: 5 x 2 = 10.
  EXPECT_EQ(open.popup->bonusButtonText->text(), CurrencyManager::CountToStr(5.0 * kBoxValue));
  EXPECT_FALSE(open.BonusPressable());
  EXPECT_EQ(open.popup->adImg->sprite(), "no-video");
}

TEST(PlatinumBoxItem, LeftAloneItSellsPlainAfterTenSeconds) {
  PopupWorld open;
  open.world->Wait(5.0);
  // Five of the ten seconds have run, so the slider stands at 5 / 10 = 0.5.
  EXPECT_NEAR(open.popup->slider->value(), 0.5f, 0.01f);
  EXPECT_FALSE(open.BonusPressable()) << "no video came";
  EXPECT_DOUBLE_EQ(open.Credited(), 0.0);
  // 5.0 + 5.1 = 10.1 s, just past the end of the timer.
  open.world->Wait(5.1);
  EXPECT_DOUBLE_EQ(open.Credited(), kBoxValue);
  EXPECT_TRUE(open.PopupGone());
  const auto* event = OnlyEvent(*open.world, "PlatinumBox_RV");
  ASSERT_NE(event, nullptr);
  EXPECT_FALSE(Property<bool>(*event, "Claim"));
  EXPECT_DOUBLE_EQ(Property<double>(*event, "Award"), kBoxValue);
  EXPECT_EQ(OnlyEvent(*open.world, "RV_Claimed_PlatinumBox"), nullptr);
}

TEST(PlatinumBoxItem, AVideoThatComesLaterIsOfferedForGood) {
  PopupWorld open;
  open.world->Wait(3.0);
  open.world->ads->rewardedAvailable = true;
  open.world->Step();
  EXPECT_TRUE(open.BonusPressable());
  EXPECT_EQ(open.popup->adImg->sprite(), "video");
  // Once offered, the bonus stays pressable although the ad is withdrawn again.
  open.world->ads->rewardedAvailable = false;
  open.world->Wait(1.0);
  EXPECT_TRUE(open.BonusPressable());
}

TEST(PlatinumBoxItem, ThePlainButtonSellsOnceAndAtOnce) {
  PopupWorld open;
  open.popup->Click();
  open.popup->Click();
  // The bonus click after the sale must request no video, or the same box could be paid twice.
  open.popup->ClickBonus();
  EXPECT_DOUBLE_EQ(open.Credited(), kBoxValue);
  EXPECT_TRUE(open.world->ads->rewardedRequests.empty()) << "the popup has sold";
  // Outlasts the ten-second timer, which must not sell again after the click.
  open.world->Wait(11.0);
  EXPECT_DOUBLE_EQ(open.Credited(), kBoxValue) << "the timer sells no second box";
  EXPECT_TRUE(open.PopupGone());
}

TEST(PlatinumBoxItem, TheVideosResultDecidesBetweenFiveTimesAndThePlainValue) {
  struct Case {
    bool success;
    double credited;
    std::vector<std::string> events;
  };
  for (const Case& c : std::vector<Case>{
           {true, 5.0 * kBoxValue, {"PlatinumBox_RV", "RV_Claimed_PlatinumBox"}},
           {false, kBoxValue, {"PlatinumBox_RV"}}}) {
    SCOPED_TRACE(c.success ? "watched" : "failed");
    PopupWorld open;
    open.world->ads->rewardedAvailable = true;
    open.world->Step();
    open.popup->ClickBonus();
    // A plain click during the video must neither sell the box nor end the wait.
    open.popup->Click();
    // The popup waits for the video, however long it takes.
    open.world->Wait(12.0);
    EXPECT_DOUBLE_EQ(open.Credited(), 0.0);
    EXPECT_EQ(open.world->ads->rewardedRequests.size(), 1u);
    open.world->ads->FinishRewarded(c.success);
    EXPECT_DOUBLE_EQ(open.Credited(), c.credited);
    EXPECT_FALSE(open.world->fabric().getRewardForPlat);
    EXPECT_EQ(open.world->analytics->EventNames(), c.events);
    const auto* event = OnlyEvent(*open.world, "PlatinumBox_RV");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Property<bool>(*event, "Claim"), c.success);
    // The event carries the box's plain value of 2 in both cases, even when 10 is credited; Claim
    // tells them apart.
    EXPECT_DOUBLE_EQ(Property<double>(*event, "Award"), kBoxValue);
    open.world->Step();
    EXPECT_TRUE(open.PopupGone());
  }
}

}  // namespace
