/*
 * Tests the offer that turns auto sale on, for coins or for a watched video, in a world that adds
 * the offer's button, price, video option and label to the shared game world. A test picks the
 * start mode and the free-offer switch, steps one frame, then waits up to or past the times that
 * matter. Purchases go through the offer's own methods, and results are read from the controller,
 * the scene objects, the store, the recorded events and the scripted ads.
 */
#include "game/logistics/AutoSellButton.h"

#include <gtest/gtest.h>

#include "game/core/StoredValues.h"
#include "tests/support/world/GameWorld.h"

namespace {

using testing_support::GameWorld;
using testing_support::LineParts;
using testing_support::WorldOptions;

constexpr double kPrice = 100.0;

// The offer opens 5 s into the first start, its video option may come 10 s later, and stays
// 3 s, with 4 s between two video options.
class AutoSellWorld : public GameWorld {
 public:
  explicit AutoSellWorld(bool firstStart = true, bool freeEnabled = false)
      : GameWorld(Options(firstStart, freeEnabled)) {
    // Stored before the button is created, so the price is in place whenever the button reads it.
    game::WriteStoredDouble("AutoSellAmount_1", kPrice);
    scene().Build([this] {
      engine::SceneObject& holder = scene().CreateObject("AutoSellButton");
      offer = &holder.AddComponent<game::AutoSellButton>();
      coins = &holder.AddChild("Coins").AddComponent<engine::Button>();
      offer->button = coins;
      offer->amountText = &holder.AddChild("Price").AddComponent<engine::Text>();
      video = &holder.AddChild("Video");
      video->SetActive(false);
      offer->videoObj = video;
      offer->timerImg = &video->AddComponent<engine::Image>();
      holder.SetActive(false);
      label = &scene().CreateObject("AutoSellActiveText");
      label->SetActive(false);
      controller().autoSellButton = &holder;
      controller().autoSellActiveText = label;
    });
  }
  // Static because it runs to feed the base constructor, before this object's own members exist.
  static WorldOptions Options(bool firstStart, bool freeEnabled) {
    WorldOptions options;
    options.line = LineParts::OneSlot;
    options.firstStart = firstStart;
    options.switches = {{"autoSellEnabled", freeEnabled}};
    options.adSettings = {{"autoSellFirstSessionShowBasic", 5},
                          {"autoSellFirstSessionShowFree", 10},
                          {"autoSellShowFreeStay", 3},
                          {"autoSellShowFreeDelay", 4}};
    return options;
  }
  bool OfferShown() const { return offer->object().activeSelf(); }
  std::vector<std::string> Events() const { return analytics->EventNames(); }

  game::AutoSellButton* offer = nullptr;
  engine::Button* coins = nullptr;
  engine::SceneObject* video = nullptr;
  engine::SceneObject* label = nullptr;
};

TEST(AutoSellOffer, TheFirstStartShowsTheOfferAndACoinPurchaseTurnsAutoSaleOn) {
  AutoSellWorld world;
  world.Step();
  EXPECT_FALSE(world.label->activeSelf()) << "the first start leaves the label alone";
  EXPECT_FALSE(world.controller().autoSellActive);
  // The checks fall at 4.9 s and 5.1 s, one on each side of the 5 s delay.
  world.Wait(4.9);
  EXPECT_FALSE(world.OfferShown());
  world.Wait(0.2);
  ASSERT_TRUE(world.OfferShown());
  EXPECT_EQ(world.offer->amountText->text(), game::CurrencyManager::CountToStr(kPrice));

  // Adding the difference brings the balance to exactly 100, whatever it was before.
  world.currency().Add(kPrice - world.currency().GetCount());
  world.Step();
  EXPECT_FALSE(world.coins->interactable()) << "a balance equal to the price is not enough";
  // Called directly, so the disabled button does not stop it and the method itself has to refuse.
  world.offer->AutoSellBuy();
  EXPECT_FALSE(world.controller().autoSellActive) << "and a stale press buys nothing";

  world.currency().Add(50.0);
  world.Step();
  EXPECT_TRUE(world.coins->interactable());
  // The balance is now 150, so paying 100 must leave 50. Clearing the events first makes the
  // checks below cover this purchase alone, including that it records no video event.
  world.analytics->Clear();
  world.offer->AutoSellBuy();
  EXPECT_DOUBLE_EQ(world.currency().GetCount(), 50.0);
  EXPECT_TRUE(world.controller().autoSellActive);
  EXPECT_TRUE(world.fabric().autoSellActive);
  EXPECT_TRUE(world.label->activeSelf());
  EXPECT_EQ(world.store().GetInt("AutoSellActive_1", 0), 1);
  EXPECT_FALSE(world.OfferShown());
  const auto* buy = world.analytics->LastEvent("AutoSell_Buy");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->properties[1].first, "IsFree");
  EXPECT_EQ(std::get<bool>(buy->properties[1].second), false);
  EXPECT_EQ(world.analytics->LastEvent("AutoSell_RV"), nullptr);
}

TEST(AutoSellOffer, ALaterStartHasAutoSaleOnAndNoOffer) {
  AutoSellWorld world(false);
  world.Step();
  EXPECT_TRUE(world.controller().autoSellActive);
  EXPECT_TRUE(world.fabric().autoSellActive);
  EXPECT_TRUE(world.label->activeSelf());
  // Long past the 5 s delay of a first start, so an offer that was merely late would be caught.
  world.Wait(20.0);
  EXPECT_FALSE(world.OfferShown());
}

TEST(AutoSellOffer, WithTheFreeOfferOffTheVideoOptionNeverShows) {
  AutoSellWorld world(true, false);
  world.Step();
  // With the switch on, the video option would be due at about 15 s: 5 s for the offer and 10 s
  // more.
  world.Wait(40.0);
  EXPECT_TRUE(world.OfferShown());
  EXPECT_FALSE(world.video->activeSelf());
  EXPECT_EQ(world.analytics->LastEvent("AutoSell_RV"), nullptr);
}

TEST(AutoSellOffer, TheVideoOptionTimesOutThenReturnsAndAWatchedVideoBuysForFree) {
  AutoSellWorld world(true, true);
  world.Step();
  // The option is due at about 15 s, ends its 3 s stay at about 18 s and returns 4 s later, at
  // about 22 s. The checks at 14.9, 15.1, 18.2, 22.0 and 22.3 s fall on either side of those
  // changes, with a small allowance for whole frames.
  world.Wait(14.9);
  EXPECT_FALSE(world.video->activeSelf());
  world.Wait(0.2);
  ASSERT_TRUE(world.video->activeSelf()) << "at once: the delay passed while the offer showed";
  world.Wait(3.1);
  EXPECT_FALSE(world.video->activeSelf());
  EXPECT_EQ(world.Events().back(), "AutoSell_RV");
  EXPECT_EQ(world.ads->buttonsShown, (std::vector<std::string>{"AutoSell"}));
  world.Wait(3.8);
  EXPECT_FALSE(world.video->activeSelf());
  world.Wait(0.3);
  ASSERT_TRUE(world.video->activeSelf()) << "back after the delay";

  world.analytics->Clear();
  const double balance = world.currency().GetCount();
  world.offer->ClickFreeAutoSell();
  // The second press comes while the first video is still pending and must not request another.
  world.offer->ClickFreeAutoSell();
  ASSERT_EQ(world.ads->PendingRewarded(), 1u);
  ASSERT_TRUE(world.ads->FinishRewarded(true));
  EXPECT_EQ(world.Events(),
            (std::vector<std::string>{"AutoSell_Buy", "AutoSell_RV", "RV_Claimed_AutoSell"}));
  EXPECT_DOUBLE_EQ(world.currency().GetCount(), balance) << "a video purchase pays nothing";
  EXPECT_TRUE(world.controller().autoSellActive);
  EXPECT_FALSE(world.OfferShown());
}

TEST(AutoSellOffer, AFailedVideoLeavesAutoSaleOffAndTheOfferOn) {
  AutoSellWorld world(true, true);
  world.Step();
  // At 15.2 s the video option is early in its 3 s stay and has not timed out, so the event read
  // below comes from the failed video.
  world.Wait(15.2);
  ASSERT_TRUE(world.video->activeSelf());
  world.offer->ClickFreeAutoSell();
  ASSERT_TRUE(world.ads->FinishRewarded(false));
  EXPECT_FALSE(world.controller().autoSellActive);
  EXPECT_TRUE(world.OfferShown());
  EXPECT_FALSE(world.video->activeSelf());
  const auto* rv = world.analytics->LastEvent("AutoSell_RV");
  ASSERT_NE(rv, nullptr);
  EXPECT_EQ(std::get<bool>(rv->properties[1].second), false);
}

}  // namespace
