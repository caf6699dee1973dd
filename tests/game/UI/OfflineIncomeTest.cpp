/*
 * Checks the income paid for time away, from the choice of the best map to the popup's payment and
 * analytics events. ReturnAfter stores the LastVisit stamp, the first step turns the absence into
 * a reward, and the popup opens at once when a video is ready or after fifteen seconds when none
 * is. The popup multiplies that reward by five for collecting and by fifteen for a watched video.
 * Stamps, incomes and settings must be in place before the first step, and the fake ads and
 * analytics in RewardWorld let the tests finish videos and read events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/OfflineIncome.h"
#include "game/UI/OfflineIncomeItem.h"
#include "game/core/StoredValues.h"
#include "tests/game/UI/RewardWorld.h"

namespace {

using engine::AnalyticsProperties;
using game::OfflineIncome;
using reward_test::Fields;
using reward_test::RewardOptions;
using reward_test::RewardWorld;

// A returning player: the last frame of the previous visit was `awaySeconds` ago.
std::unique_ptr<RewardWorld> ReturnAfter(double awaySeconds, RewardOptions options = {}) {
  auto world = std::make_unique<RewardWorld>(std::move(options));
  world->StoreDateBefore("LastVisit", awaySeconds);
  return world;
}

// The reward that the given minutes and rate give, in the precision the game computes it.
double FloatReward(double best, double awaySeconds, float perMinute) {
  // The product is formed in float and then widened. Worked out in double, 301 seconds at 0.5
  // could differ by more than the 1e-9 the test allows.
  return best * static_cast<double>(perMinute * static_cast<float>(awaySeconds / 60.0));
}

TEST(BestMapIncome, TakesTheLargestIncomeOfTheOpenedMapsWithMissingMapsAtOneHundredth) {
  struct Case {
    const char* name;
    int maxMapID;  // 0: not stored
    std::vector<std::pair<int, double>> incomes;
    double best;
  };
  // A missing income counts as 0.01. With maps 1 and 3 at 0.001 and 0.004, the missing map 2 is
  // therefore the best. A stored maximum of 40 is cut to 12, so the 70 of map 13 is ignored.
  const std::vector<Case> cases{
      {"a fresh install", 0, {}, 0.01},
      {"map 1 only", 1, {{1, 3.5}}, 3.5},
      {"a missing map below the best", 3, {{1, 0.001}, {3, 0.004}}, 0.01},
      {"maps past the highest opened are not counted", 2, {{1, 2.0}, {2, 1.0}, {3, 50.0}}, 2.0},
      {"the twelfth map counts", 12, {{12, 9.0}, {11, 8.0}}, 9.0},
      // The save is outside input: the highest map is kept within the twelve maps.
      {"a highest map past twelve", 40, {{12, 7.0}, {13, 70.0}}, 7.0},
      {"a negative income reads as missing", 1, {{1, -5.0}}, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardWorld world;
    // With 0 the key is left out, so the code has to fall back on its own default for the highest
    // map.
    if (c.maxMapID != 0) world.store().SetInt("MaxMapID", c.maxMapID);
    for (const auto& [map, income] : c.incomes) {
      game::WriteStoredDouble(game::StrWithMapID("IncomeValue", map), income);
    }
    EXPECT_DOUBLE_EQ(OfflineIncome::GetBestMapIncome(), c.best);
  }
}

TEST(OfflineIncome, TheRewardFollowsTheDelayTheRateAndTheCap) {
  struct Case {
    const char* name;
    double awaySeconds;
    double best;
    Fields adSettings;
    bool shown;
    double reward;
  };
  // The reward is the best income times the smaller of minutes times rate and the cap. Ten minutes
  // at 0.5 give 5, times 2 is 10. The cap limits that product and not the minutes: a remote cap of
  // 3 cuts the 5 to 3 and pays 6. By default it is reached after 144 minutes, where 144 times 0.5
  // is 72 and the reward 144.
  const std::vector<Case> cases{
      {"exactly the delay", 300.0, 1.0, {}, false, 0.0},
      {"a second past the delay", 301.0, 1.0, {}, true, FloatReward(1.0, 301.0, 0.5f)},
      {"ten minutes", 600.0, 2.0, {}, true, 10.0},
      {"the cap at 144 minutes", 144.0 * 60.0, 2.0, {}, true, 144.0},
      {"three days hit the same cap", 3.0 * 86400.0, 2.0, {}, true, 144.0},
      {"the clock set back a day", -86400.0, 2.0, {}, false, 0.0},
      {"a remote delay", 120.0, 2.0, {{"offlineIncomeDelay", 60}}, true, 2.0},
      {"a remote rate", 600.0, 2.0, {{"offlineIncomeMultiplierPerMinute", 1.5}}, true, 30.0},
      {"a remote cap", 600.0, 2.0, {{"offlineIncomeLimitInMinute", 3}}, true, 6.0},
      {"a negative rate pays nothing",
       600.0,
       2.0,
       {{"offlineIncomeMultiplierPerMinute", -1.0}},
       true,
       0.0},
      {"a negative cap pays nothing", 600.0, 2.0, {{"offlineIncomeLimitInMinute", -10}}, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardOptions options;
    options.adSettings = c.adSettings;
    auto world = ReturnAfter(c.awaySeconds, std::move(options));
    // Only map 1 has an income and no highest map is set here, so the best income is this value.
    game::WriteStoredDouble("IncomeValue_1", c.best);
    world->Step();
    EXPECT_EQ(world->offline().showOfflineIncome, c.shown);
    EXPECT_NEAR(world->offline().offlineIncomeReward, c.reward, 1e-9);
  }
}

TEST(OfflineIncome, ALongAbsenceWithNoIncomeEverStoredStillPays) {
  auto world = ReturnAfter(86400.0);
  world->Step();
  // A day away reaches the cap of 72, and with no stored income the rate is 0.01 per unit, hence
  // 0.72. The popup's multiplier of 1 still includes the factor of five, which gives 3.6.
  EXPECT_NEAR(world->offline().offlineIncomeReward, 0.72, 1e-9);
  world->Wait(16.0);
  ASSERT_EQ(world->OfflinePopups().size(), 1u);
  EXPECT_NEAR(world->OfflinePopups().front()->GetAwardWithMultiplier(1), 3.6, 1e-9);
}

TEST(OfflineIncome, AMissingOrUnreadableStampShowsNeitherTheIncomeNorTheDailyReward) {
  // A null entry means that the key isn't written at all. It needs its own trace text, as a null
  // pointer can't be printed as a string.
  for (const char* stamp : std::vector<const char*>{"", "not a date", nullptr}) {
    SCOPED_TRACE(stamp != nullptr ? stamp : "missing");
    RewardWorld world;
    if (stamp != nullptr) world.store().SetString("LastVisit", stamp);
    // A first visit an hour ago would open day 1 by itself, so a hidden daily panel must be due to
    // LastVisit.
    world.StoreDateBefore("FirstVisit", 3600.0);
    // Twenty seconds is past the fifteen that a popup waits for a video, so a late one would be
    // seen.
    world.Wait(20.0);
    EXPECT_FALSE(world.offline().showOfflineIncome);
    EXPECT_TRUE(world.OfflinePopups().empty());
    EXPECT_FALSE(world.dailyPanel().activeSelf());
    EXPECT_FALSE(world.store().HasKey("DailyRewardAdded"));
  }
}

TEST(OfflineIncome, WithoutAVideoThePopupOpensAfterFifteenSecondsWithItsVideoButtonOff) {
  auto world = ReturnAfter(600.0);
  game::WriteStoredDouble("IncomeValue_1", 2.0);
  // The two waits end at 14.9 and 15.1 seconds, on either side of the popup's delay.
  world->Wait(14.9);
  EXPECT_TRUE(world->OfflinePopups().empty());
  EXPECT_TRUE(world->ads->buttonsShown.empty());
  world->Wait(0.2);
  ASSERT_EQ(world->OfflinePopups().size(), 1u);
  EXPECT_EQ(world->ads->buttonsShown, std::vector<std::string>{"OfflineIncome"});
  game::OfflineIncomeItem& popup = *world->OfflinePopups().front();
  EXPECT_EQ(popup.offlineText->text(), "Welcome back!");
  // Ten minutes at income 2 give a reward of 10, shown as 50 for collecting and 150 for the video.
  EXPECT_EQ(popup.awardText->text(), game::CurrencyManager::CountToStr(50.0));
  EXPECT_EQ(popup.bonusButtonText->text(), game::CurrencyManager::CountToStr(150.0));
  auto* bonus = popup.bonusButton->GetComponent<engine::Button>();
  EXPECT_FALSE(bonus->interactable());
  EXPECT_EQ(popup.adImg->sprite(), "noAd");

  world->ads->rewardedAvailable = true;
  world->Step();
  EXPECT_TRUE(bonus->interactable());
  EXPECT_EQ(popup.adImg->sprite(), "video");
  // The offer is switched on when a video arrives but isn't withdrawn when availability drops, so
  // the button keeps its state while the popup is open.
  world->ads->rewardedAvailable = false;
  world->Step();
  EXPECT_TRUE(bonus->interactable()) << "nothing takes the video offer back";
  world->Wait(30.0);
  EXPECT_EQ(world->OfflinePopups().size(), 1u) << "one popup per scene load";
}

TEST(OfflineIncome, WithAVideoThePopupOpensAtOnceWithItsVideoButtonOn) {
  RewardOptions options;
  // Availability is set in the options so that it already holds when the scene loads, and two
  // frames are enough instead of the wait.
  options.videoAvailable = true;
  auto world = ReturnAfter(600.0, std::move(options));
  world->Step(2);
  ASSERT_EQ(world->OfflinePopups().size(), 1u);
  EXPECT_TRUE(
      world->OfflinePopups().front()->bonusButton->GetComponent<engine::Button>()->interactable());
}

// `award` is the collect amount even when the bonus is claimed: a watched video reports 50 here,
// and the 150 it pays goes into the RV_Claimed_OfflineIncome event.
AnalyticsProperties Claim(double award, bool bonus) {
  return {{"Map", 1},
          {"Award", award},
          {"BonusClaimed", bonus},
          {"ElapsedTime", 0},
          {"CohortName", std::string("Default")}};
}

TEST(OfflineIncomePopup, PaysItsAmountOnceAndReportsTheClaim) {
  enum class Action { Collect, VideoWatched, VideoFailed };
  struct Case {
    const char* name;
    Action action;
    bool easyFirstLevel;
    double paid;
    std::vector<std::pair<std::string, AnalyticsProperties>> events;
  };
  const AnalyticsProperties rewarded{
      {"Map", 1}, {"Award", 150.0}, {"ElapsedTime", 0}, {"CohortName", std::string("Default")}};
  const std::vector<Case> cases{
      {"collect", Action::Collect, false, 50.0, {{"OfflineIncome_Claim", Claim(50.0, false)}}},
      {"a watched video",
       Action::VideoWatched,
       false,
       150.0,
       {{"OfflineIncome_Claim", Claim(50.0, true)}, {"RV_Claimed_OfflineIncome", rewarded}}},
      {"a failed video pays the collect amount",
       Action::VideoFailed,
       false,
       50.0,
       {{"OfflineIncome_Claim", Claim(50.0, false)}}},
      {"collect on the easy first level",
       Action::Collect,
       true,
       150.0,
       {{"OfflineIncome_Claim", Claim(150.0, false)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardOptions options;
    options.videoAvailable = true;
    if (c.easyFirstLevel) options.switches = {{"easyFirstLevel", true}};
    auto world = ReturnAfter(600.0, std::move(options));
    game::WriteStoredDouble("IncomeValue_1", 2.0);
    world->Step(2);
    ASSERT_EQ(world->OfflinePopups().size(), 1u);
    game::OfflineIncomeItem& popup = *world->OfflinePopups().front();
    // Events logged while the scene loaded and the popup opened are dropped, so the count below
    // covers the claim alone.
    world->analytics->Clear();
    const double before = world->currency().count;
    if (c.action == Action::Collect) {
      popup.Click();
    } else {
      world->ads->rewardedSucceeds = c.action == Action::VideoWatched;
      popup.ClickBonus();
      // While the video runs, neither button may act. A collect here would pay on top of the
      // video, and a second bonus click would leave another video pending after the first one
      // finishes.
      popup.Click();
      popup.ClickBonus();
      EXPECT_EQ(world->currency().count, before) << "nothing pays while the video runs";
      ASSERT_TRUE(world->ads->FinishRewarded(c.action == Action::VideoWatched));
      EXPECT_EQ(world->ads->PendingRewarded(), 0u) << "one video per popup";
    }
    // No frame has passed since the claim, so the popup can still be called. A late click and a
    // late video callback must both find it already paid and add neither money nor events.
    popup.Click();
    popup.OfflineIncomeRewardedVideoCompleteCallback(true);
    EXPECT_DOUBLE_EQ(world->currency().count - before, c.paid);
    ASSERT_EQ(world->analytics->calls().size(), c.events.size());
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      EXPECT_EQ(world->analytics->calls()[i].name, c.events[i].first);
      EXPECT_EQ(world->analytics->calls()[i].properties, c.events[i].second);
    }
    // The popup leaves the scene in this step, so the reference to it must not be used from here
    // on.
    world->Step();
    EXPECT_TRUE(world->OfflinePopups().empty());
  }
}

}  // namespace
