// What a save that the game never writes does on the next start: counters at the int limit,
// a count of spinners the save no longer writes, and prices, part values and incomes below
// zero or not finite.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/core/StoredValues.h"
#include "tests/game/floor/SpinnerWorld.h"
#include "tests/support/world/GameWorld.h"

namespace {

using game::UpgradeType;
using testing_support::GameWorld;
using testing_support::WorldOptions;

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(SaturatingCounters, TheBoxCountsStopAtTheIntLimit) {
  WorldOptions options;
  options.store->SetFloat("CutTimerBase_1", 0.1f);
  options.store->SetInt("SellBoxCount", kMaxInt);
  options.store->SetInt("SellFullBoxCount", kMaxInt);
  GameWorld world(std::move(options));
  world.Step();
  EXPECT_EQ(world.fabric().boxCount, kMaxInt);
  // Ten cuts of 0.1 s fill a box, which sells itself: a few boxes in five seconds.
  double before = world.currency().count;
  world.Wait(5.0);
  ASSERT_GT(world.currency().count, before) << "boxes were sold";
  EXPECT_EQ(world.store().GetInt("SellBoxCount"), kMaxInt);
  EXPECT_EQ(world.store().GetInt("SellFullBoxCount"), kMaxInt);
  for (int box = 0; box < 3; ++box) EXPECT_EQ(world.BoxLabel(box), "#2147483647");
}

TEST(SaturatingCounters, AnUpgradeLevelAtTheIntLimitStaysThereWhenBought) {
  spinner_test::WorldOptions options;
  options.store->SetInt("Upgrade_AddSpinner_1", kMaxInt);
  spinner_test::SpinnerWorld world(std::move(options));
  world.Step();
  world.currency().count = 100.0;
  world.upgrades().IncreaseUpgrade(UpgradeType::AddSpinner);
  EXPECT_EQ(world.Levels()[0], 1) << "the purchase went through";
  EXPECT_EQ(world.store().GetInt("Upgrade_AddSpinner_1"), kMaxInt);
}

TEST(SpinnerRestore, AStoredTopLevelCountDoesNotMultiplyTheSpinnersAtEachStart) {
  spinner_test::WorldOptions options;
  options.store->SetInt("Spinner_1_20", 1);
  spinner_test::SpinnerWorld world(std::move(options));
  world.Step();
  world.controller().SaveSpinners();
  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    world.Reload();
    world.controller().SaveSpinners();
  }
  EXPECT_EQ(world.Levels(), (std::vector<int>{10, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(world.store().GetInt("Spinner_1_20"), 0);
  EXPECT_EQ(world.store().GetInt("Spinner_1_10"), 1);
}

// A stored amount that the game never writes reads as its default.
TEST(StoredAmounts, ANegativeOrNotFiniteStoredAmountReadsAsItsDefault) {
  for (const char* text : {"-5", "-0.0001", "NaN", "Infinity", "-Infinity"}) {
    SCOPED_TRACE(text);
    spinner_test::WorldOptions options;
    options.store->SetString("Upgrade_AddSpinner_Currency_1", text);
    options.store->SetString("CandyPartValue_1", text);
    options.store->SetString("IncomeValue_1", text);
    spinner_test::SpinnerWorld world(std::move(options));
    world.Step();
    EXPECT_DOUBLE_EQ(world.fabric().candyPartValue, static_cast<double>(0.1f));
    EXPECT_DOUBLE_EQ(world.controller().FindMaxIncomeMap(), 0.0);
    world.currency().count = 10.0;
    world.upgrades().IncreaseUpgrade(UpgradeType::AddSpinner);
    // The purchase charges the entry's first price (1.0), never pays the player.
    EXPECT_DOUBLE_EQ(world.currency().count, 9.0);
    EXPECT_EQ(world.Levels()[0], 1);
  }
}

}  // namespace
