#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/Achivement.h"
#include "game/UI/ChallengeItem.h"
#include "tests/game/UI/RewardWorld.h"

namespace {

using engine::AnalyticsProperties;
using game::CurrencyManager;
using reward_test::RewardOptions;
using reward_test::RewardWorld;

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

TEST(ChallengePopup, NamesTheMilestoneAndOffersTheVideoOnceOneIsAvailable) {
  RewardWorld world;
  world.Step();
  game::Achivement& boxes = world.OpenChallenge(0, 1000.0, 10, false);
  game::Achivement& full = world.OpenChallenge(1, 1000.0, 15, true);
  EXPECT_EQ(boxes.achievementText->text(), "Sell 10 boxes");
  EXPECT_EQ(full.achievementText->text(), "Sell 15 full boxes");
  EXPECT_EQ(boxes.buttonText->text(), "Collect " + CurrencyManager::CountToStr(1000.0));
  // The bonus button offers three times the award, 3 x 1000 = 3000.
  EXPECT_EQ(boxes.bonusButtonText->text(), CurrencyManager::CountToStr(3000.0));
  auto* bonus = boxes.bonusButton->GetComponent<engine::Button>();
  EXPECT_FALSE(bonus->interactable());
  EXPECT_EQ(boxes.adImg->sprite(), "noAd");
  // Availability is changed while the popup is already open, and the button and picture follow
  // after the next step.
  world.ads->rewardedAvailable = true;
  world.Step();
  EXPECT_TRUE(bonus->interactable());
  EXPECT_EQ(boxes.adImg->sprite(), "video");
}

TEST(ChallengePopup, PaysOnceAndReportsTheClaim) {
  enum class Action { Collect, VideoWatched, VideoFailed };
  struct Case {
    const char* name;
    Action action;
    double paid;
    std::vector<std::pair<std::string, AnalyticsProperties>> events;
  };
  const std::string cohort = "Default";
  // The award is reported as the plain 1000 even when the video pays 3000; BonusClaimed tells the
  // two apart.
  auto completed = [&](bool bonus) {
    return AnalyticsProperties{{"Map", 1},         {"Award", 1000.0},
                               {"ChallengeID", 4}, {"BonusClaimed", bonus},
                               {"ElapsedTime", 0}, {"CohortName", cohort}};
  };
  const AnalyticsProperties rewarded{{"Map", 1},
                                     {"Award", 1000.0},
                                     {"ChallengeID", 4},
                                     {"ElapsedTime", 0},
                                     {"CohortName", cohort}};
  // A video that fails still pays the plain award and reports the same event as a direct collect.
  // A watched one adds two more events after it, and their order matters because they are compared
  // by index.
  const std::vector<Case> cases{
      {"collect", Action::Collect, 1000.0, {{"Challenge_Completed_v2_4", completed(false)}}},
      {"a watched video",
       Action::VideoWatched,
       3000.0,
       {{"Challenge_Completed_v2_4", completed(true)},
        {"RV_Claimed_Challenge", rewarded},
        {"RV_Claimed_Challenge_ID_4", {}}}},
      {"a failed video pays the award",
       Action::VideoFailed,
       1000.0,
       {{"Challenge_Completed_v2_4", completed(false)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardOptions options;
    options.videoAvailable = true;
    RewardWorld world(std::move(options));
    world.Step();
    game::Achivement& popup = world.OpenChallenge(4, 1000.0, 75, false);
    world.Step();
    // Clears what opening the popup may have reported, so the calls compared below stem from the
    // claim.
    world.analytics->Clear();
    const double before = world.currency().count;
    if (c.action == Action::Collect) {
      popup.Click();
    } else {
      popup.ClickBonus();
      // With the video running, neither a collect click nor a second bonus click may pay or start
      // another video. The empty pending list after one finish shows that no second video was
      // queued.
      popup.Click();
      popup.ClickBonus();
      EXPECT_EQ(world.currency().count, before) << "nothing pays while the video runs";
      ASSERT_TRUE(world.ads->FinishRewarded(c.action == Action::VideoWatched));
      EXPECT_EQ(world.ads->PendingRewarded(), 0u);
    }
    // Both late calls come after the award is paid and must add nothing to the balance or the
    // events. They are made before the next step, after which the popup is gone from the canvas.
    popup.Click();
    popup.AchivementRewardedVideoCompleteCallback(true);
    EXPECT_DOUBLE_EQ(world.currency().count - before, c.paid);
    // Stops here on a different count, because the loop indexes calls() up to the expected size.
    ASSERT_EQ(world.analytics->calls().size(), c.events.size());
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_EQ(world.analytics->calls()[i].name, c.events[i].first);
      EXPECT_EQ(world.analytics->calls()[i].properties, c.events[i].second);
    }
    world.Step();
    EXPECT_EQ(world.canvas->GetComponentInChildren<game::Achivement>(true), nullptr);
  }
}

// A challenges-panel row, hidden until the test shows it.
game::ChallengeItem& AddRow(RewardWorld& world, int id, int count, bool lookingFull) {
  engine::SceneObject& row = world.canvas->AddChild("Row " + std::to_string(id));
  // The row stays inactive while its fields are filled in, since showing it makes it read
  // challengeID, count and lookingFull and write to the linked texts and images.
  row.SetActive(false);
  auto& item = row.AddComponent<game::ChallengeItem>();
  item.challengeID = id;
  item.count = count;
  item.lookingFull = lookingFull;
  item.text = &row.AddChild("Text").AddComponent<engine::Text>();
  item.countText = &row.AddChild("Count").AddComponent<engine::Text>();
  item.bg = &row.AddComponent<engine::Image>();
  item.icon = &row.AddChild("Icon").AddComponent<engine::Image>();
  // A colour that is neither white nor black, so a repaint to white can be told from an untouched
  // image.
  item.bg->SetColor({0.3f, 0.3f, 0.6f, 1.0f});
  item.icon->SetColor({0.3f, 0.3f, 0.6f, 1.0f});
  engine::SceneObject& check = row.AddChild("Check");
  check.SetActive(false);
  item.check = &check;
  return item;
}

TEST(ChallengeRow, ShowsItsProgressOrTheDoneMarkWhenShown) {
  struct Case {
    const char* name;
    bool lookingFull;
    bool done;
    const char* sentence;
    const char* progress;  // nullptr: hidden
  };
  // lookingFull picks both the sentence and the counter: 12 boxes sold against 5 full ones. The
  // done flag outranks the counter, so a row can be done at 12 of 30.
  const std::vector<Case> cases{
      {"boxes under way", false, false, "Sell 30 boxes (30)", "12/30"},
      {"full boxes under way", true, false, "Sell 30 full boxes", "5/30"},
      {"done, whatever the counter", false, true, "Sell 30 boxes (30)", nullptr},
      {"full boxes done", true, true, "Sell 30 full boxes", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardWorld world;
    world.store().SetInt("SellBoxCount", 12);
    world.store().SetInt("SellFullBoxCount", 5);
    if (c.done) world.store().SetInt("Challenge_3", 1);
    game::ChallengeItem& row = AddRow(world, 3, 30, c.lookingFull);
    row.object().SetActive(true);
    world.Step();
    EXPECT_EQ(row.text->text(), c.sentence);
    EXPECT_EQ(row.countText->object().activeSelf(), c.progress != nullptr);
    if (c.progress != nullptr) {
      EXPECT_EQ(row.countText->text(), c.progress);
    }
    EXPECT_EQ(row.check->activeSelf(), c.done);
    // Comparing two booleans checks both directions: white when done, and not white while under
    // way.
    EXPECT_EQ(row.bg->color() == kWhite, c.done);
    EXPECT_EQ(row.icon->color() == kWhite, c.done);
    EXPECT_EQ(row.text->color() == kBlack, c.done);
  }
}

TEST(ChallengeRow, ChangesOnlyWhenThePanelShowsItAgain) {
  RewardWorld world;
  world.store().SetInt("SellBoxCount", 9);
  game::ChallengeItem& row = AddRow(world, 0, 10, false);
  row.object().SetActive(true);
  world.Step();
  world.store().SetInt("SellBoxCount", 10);
  world.store().SetInt("Challenge_0", 1);
  // Stepping alone must not refresh the row, so it still reads 9/10 although the store now says 10
  // and done.
  world.Step();
  EXPECT_EQ(row.countText->text(), "9/10");
  EXPECT_FALSE(row.check->activeSelf());
  // Hiding and showing again refreshes the row at once: the checks below run without another step.
  row.object().SetActive(false);
  row.object().SetActive(true);
  EXPECT_TRUE(row.check->activeSelf());
  EXPECT_FALSE(row.countText->object().activeSelf());
}

}  // namespace
