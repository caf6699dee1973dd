/*
 * Drives box sales, spinner additions and a merge through the game's own objects, and checks that
 * the shared statistics counters follow them and stop at the largest int.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/UI/StatManager.h"
#include "tests/game/floor/LineWorld.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using game::StatManager;
using game::StatType;

// Counters are addressed by the enum's number, which is why a test may write counter 1 and read it
// back as PLATBOX.
int Stat(StatType type) {
  return StatManager::GetStat(static_cast<int>(type));
}

TEST(StatCounters, CountOnlyFullBoxSalesWithoutAMapSuffix) {
  line_test::LineWorld line;
  line.Step();
  EXPECT_EQ(Stat(StatType::FULLBOX), 0);
  line.fabric().started = false;
  line.fabric().SellBox();
  EXPECT_EQ(Stat(StatType::FULLBOX), 0) << "a box sold before it is full";
  line.fabric().fullWarn = true;
  line.fabric().SellBox();
  EXPECT_EQ(Stat(StatType::FULLBOX), 1);
  EXPECT_FALSE(line.store().HasKey("Stats_0_1")) << "the counters carry no map";
}

TEST(StatCounters, CountAddsAndMerges) {
  spinner_test::SpinnerWorld spinners;
  spinners.Step();
  ASSERT_TRUE(spinners.controller().AddSpinner(1));
  ASSERT_TRUE(spinners.controller().AddSpinner(1));
  EXPECT_EQ(Stat(StatType::ADD), 2);
  spinners.Wait(1.1);
  ASSERT_TRUE(spinners.controller().MergeSpinner(false));
  spinners.Wait(1.1);
  EXPECT_EQ(Stat(StatType::MERGE), 1);
  EXPECT_EQ(Stat(StatType::PLATBOX), 0);
}

TEST(StatCounters, StopAtTheIntLimit) {
  line_test::LineWorld world;
  world.Step();
  // Starts one below the limit: the first update reaches it exactly, and the second would overflow
  // the int but must leave the value as it is.
  StatManager::SetStat(1, std::numeric_limits<int>::max() - 1);
  StatManager::instance->UpdateStat(StatType::PLATBOX, 1);
  StatManager::instance->UpdateStat(StatType::PLATBOX, 1);
  EXPECT_EQ(Stat(StatType::PLATBOX), std::numeric_limits<int>::max());
}

}  // namespace
