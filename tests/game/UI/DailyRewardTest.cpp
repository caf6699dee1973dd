/*
 * Checks which day the daily reward opens on, how its eight tiles look and what collecting pays.
 * The tests write FirstVisit and LastVisit into the store, step a RewardWorld and read the day
 * back through the one tile that can be pressed. The day comes from elapsed time since FirstVisit,
 * so separate cases cover midnight, a clock set back and a change of time zone. Dates have to be
 * stored before the first step, because that step decides whether the panel opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/StoredDate.h"
#include "game/UI/DailyReward.h"
#include "game/UI/DailyRewardItem.h"
#include "game/core/StoredValues.h"
#include "tests/game/UI/RewardWorld.h"

namespace {

using reward_test::RewardOptions;
using reward_test::RewardWorld;

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A player whose first start was `hoursAgo` before this scene load, back after a short break.
std::unique_ptr<RewardWorld> FirstStartedHoursAgo(double hoursAgo, RewardOptions options = {}) {
  auto world = std::make_unique<RewardWorld>(std::move(options));
  // LastVisit is needed as well as FirstVisit: without a readable one the daily panel stays
  // hidden. Ten seconds is also too short an absence to earn offline income.
  world->StoreDateBefore("LastVisit", 10.0);
  world->StoreDateBefore("FirstVisit", hoursAgo * 3600.0);
  return world;
}

// The day the panel opened on, or nothing when it stayed hidden.
std::optional<int> ShownDay(RewardWorld& world) {
  world.Step();
  if (!world.dailyPanel().activeSelf()) return std::nullopt;
  // The lowest pressable tile gives the day. An open panel with no pressable tile yields 0, which
  // no case expects, so it can't be mistaken for a hidden panel.
  for (int day = 1; day <= 8; ++day) {
    if (world.tile(day).btn->interactable()) return day;
  }
  return 0;
}

TEST(DailyReward, TheDayCountsWholeDaysFromTheFirstStart) {
  struct Case {
    double hoursAgo;
    std::optional<int> day;
  };
  // The day is the whole number of 24-hour spans plus one: 191 hours hold 7 spans and give day 8,
  // while 192 hold 8 and would need a ninth tile. Minus 10 hours rounds toward zero to day 1;
  // minus 30 leaves -1 span, so day 0, and nothing opens.
  const std::vector<Case> cases{
      {0.5, 1},
      {23.9, 1},
      {24.0, 2},
      {30.0, 2},
      {191.0, 8},
      {192.0, std::nullopt},
      {1000.0, std::nullopt},
      // The clock set back: less than a day before the first start is still day 1.
      {-10.0, 1},
      {-30.0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hoursAgo);
    auto world = FirstStartedHoursAgo(c.hoursAgo);
    EXPECT_EQ(ShownDay(*world), c.day);
    EXPECT_EQ(world->store().GetInt("DailyRewardAdded", 0), c.day.value_or(0))
        << "the day is stored when the panel opens";
  }
}

TEST(DailyReward, ADayAlreadyGrantedOrHourlyTasksShowNothing) {
  {
    // 50 hours make day 3, the same as the stored day, so there is nothing new to grant.
    auto world = FirstStartedHoursAgo(50.0);
    world->store().SetInt("DailyRewardAdded", 3);
    EXPECT_EQ(ShownDay(*world), std::nullopt);
  }
  {
    RewardOptions options;
    options.switches = {{"hourlyTasks", true}};
    auto world = FirstStartedHoursAgo(50.0, std::move(options));
    EXPECT_EQ(ShownDay(*world), std::nullopt);
    // Under hourly tasks the day must not be recorded either, not merely left unshown.
    EXPECT_FALSE(world->store().HasKey("DailyRewardAdded"));
  }
  {
    auto world = FirstStartedHoursAgo(50.0);
    world->store().SetString("FirstVisit", "garbage");
    EXPECT_EQ(ShownDay(*world), std::nullopt);
  }
}

TEST(DailyReward, MidnightDoesNotStartADayOnlyTwentyFourHoursDo) {
  struct Case {
    int firstHour, firstMinute;  // on 14 March
    int nowDay, nowHour, nowMinute;
    int day;
  };
  // From 23:30 to 00:30 is one hour across a midnight, still day 1. From 00:10 on the 14th to
  // 00:05 on the 16th crosses two midnights but lasts 47 h 55 min, so it is day 2 and not 3.
  const std::vector<Case> cases{
      {23, 30, 15, 0, 30, 1},
      {23, 30, 15, 23, 29, 1},
      {23, 30, 15, 23, 30, 2},
      {0, 10, 16, 0, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nowDay << " " << c.nowHour << ":" << c.nowMinute);
    RewardWorld world;
    const auto first = engine::DateTime::FromLocalParts(2026, 3, 14, c.firstHour, c.firstMinute, 0);
    const auto now = engine::DateTime::FromLocalParts(2026, 3, c.nowDay, c.nowHour, c.nowMinute, 0);
    // ShownDay steps one frame before it looks, so the clock starts a sixtieth of a second early
    // and reaches `now` in that frame.
    world.test().clock().Set(now - engine::TimeSpan::FromSeconds(1.0 / 60.0));
    game::WriteStoredDate("FirstVisit", first);
    world.StoreDateBefore("LastVisit", 10.0);
    EXPECT_EQ(ShownDay(world), c.day);
  }
}

// The stored dates are instants; a player who flies to another time zone counts the hours
// that really passed, not the difference of the two wall clocks.
class TimeZoneChange : public testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string because a later setenv may invalidate the pointer from
    // getenv.
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
  }
  void TearDown() override {
    // An unset TZ is restored as unset, not as an empty value. The zone belongs to the whole
    // process, so leaving it changed would shift local times in later tests.
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(TimeZoneChange, TheDayFollowsTheHoursThatPassed) {
  UseZone("UTC0");
  // First start at 10:00 UTC on 14 March.
  const std::string firstVisit =
      engine::EncodeStoredDate(engine::DateTime::FromLocalParts(2026, 3, 14, 10, 0, 0));
  // In a POSIX zone string the sign is reversed: "JST-9" is nine hours ahead of UTC. FirstVisit
  // had to be encoded before this switch for the two dates to come from different zones.
  UseZone("JST-9");
  RewardWorld world;
  world.store().SetString("FirstVisit", firstVisit);
  // 17:00 in Tokyo on 16 March is 08:00 UTC: 46 hours later, though the wall clocks differ
  // by 55.
  world.test().clock().Set(engine::DateTime::FromLocalParts(2026, 3, 16, 17, 0, 0));
  world.StoreDateBefore("LastVisit", 10.0);
  // 46 hours hold one whole day, so day 2; the 55 hours between the wall clocks would give day 3.
  EXPECT_EQ(ShownDay(world), 2);
}

TEST(DailyRewardPanel, TodaysTileIsGreenEarlierDaysDoneLaterDaysDark) {
  // 77 hours hold three whole days, so today is day 4. The stored day 1 is lower and doesn't block
  // the panel.
  auto world = FirstStartedHoursAgo(3 * 24.0 + 5.0);
  game::WriteStoredDouble("IncomeValue_1", 2.0);
  world->store().SetInt("DailyRewardAdded", 1);
  world->Step(2);
  ASSERT_TRUE(world->dailyPanel().activeSelf());
  EXPECT_DOUBLE_EQ(world->daily()->award, 120.0);
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    game::DailyRewardItem& tile = world->tile(day);
    EXPECT_EQ(tile.dayText->text(), "Day " + std::to_string(day));
    EXPECT_EQ(tile.btn->interactable(), day == 4);
    if (day < 4) {
      EXPECT_EQ(tile.rewardText->text(), "OK");
      EXPECT_EQ(tile.bg->color(), tile.bgYellow);
      EXPECT_EQ(tile.bgShadow->effectColor(), tile.bgYellowShadow);
      EXPECT_EQ(tile.rewardImg->color(), kWhite);
      EXPECT_EQ(tile.dayText->color(), kBlack);
    } else if (day == 4) {
      // Today's tile shows five times the award of 120, the same sum that collecting pays.
      EXPECT_EQ(tile.rewardText->text(), game::CurrencyManager::CountToStr(600.0));
      EXPECT_EQ(tile.bg->color(), tile.bgGreen);
      EXPECT_EQ(tile.bgShadow->effectColor(), tile.bgGreenShadow);
      EXPECT_EQ(tile.rewardImg->color(), kWhite);
    } else {
      EXPECT_EQ(tile.rewardText->text(), "");
      EXPECT_EQ(tile.bg->color(), tile.bgBlack);
      EXPECT_EQ(tile.bgShadow->effectColor(), tile.bgBlackShadow);
      EXPECT_EQ(tile.rewardImg->color(), day == 8 ? kWhite : kBlack) << "the last day is lit";
    }
  }
}

TEST(DailyRewardPanel, CollectPaysFiveTimesTheAwardOnceAndCloses) {
  auto world = FirstStartedHoursAgo(1.0);
  game::WriteStoredDouble("IncomeValue_1", 2.0);
  world->Step(2);
  ASSERT_NE(world->daily(), nullptr);
  const double before = world->currency().count;
  world->daily()->Click();
  // The second click comes before the next frame, while the component still exists, so the
  // component itself has to refuse a second payment.
  world->daily()->Click();
  EXPECT_DOUBLE_EQ(world->currency().count - before, 600.0);
  world->Step();
  EXPECT_TRUE(world->canvas->children().empty() ||
              world->canvas->GetComponentInChildren<game::DailyReward>(true) == nullptr);
}

}  // namespace
