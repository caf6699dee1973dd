/*
 * Checks the pure planning half of the combined upgrade: from a state, the current slots and a
 * map, Plan returns the calls to run and their summed price. The fixture stores the prices, each
 * case names its expected calls, and ExpectPlan compares the two. Nothing is bought here, so every
 * case spells out the slots it starts from.
 */
#include "game/core/Managers/CombineUpgradePlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/text/NumberText.h"
#include "game/core/Managers/AmountManager.h"
#include "tests/support/TestEngine.h"

namespace {

using game::CombineUpgradePlan;
using Operation = CombineUpgradePlan::Operation;
using Slots = CombineUpgradePlan::Slots;

// The price keys in the fixture spell this number out, so both have to change together.
constexpr int kMap = 4;

// Map 4's prices, each a power of two so that every sum tells which prices it holds.
class CombinePlan : public ::testing::Test {
 protected:
  CombinePlan() {
    // The table's 512 for Candy_Unlock_4_3 differs from the stored 64, so a price shows which of
    // the two was read.
    test.LoadScene([](engine::Scene& scene) {
      scene.CreateObject("Amounts").AddComponent<game::AmountManager>(
          std::vector<game::Amount>{{"Candy_Unlock_4_3", 512.0}});
    });
    // The last number of a key is the slot for Candy_Amount, the slot count before the purchase
    // for Slot_Amount, and the level being unlocked for Candy_Unlock.
    const std::vector<std::pair<std::string, double>> prices{
        {"Candy_Amount_4_0", 1.0}, {"Candy_Amount_4_1", 2.0}, {"Candy_Amount_4_2", 4.0},
        {"Slot_Amount_4_1", 8.0},  {"Slot_Amount_4_2", 16.0}, {"Candy_Unlock_4_2", 32.0},
        {"Candy_Unlock_4_3", 64.0}};
    for (const auto& [key, price] : prices) test.store().SetString(key, engine::FormatG17(price));
  }

  testing_support::TestEngine test;
};

struct ExpectedCall {
  Operation operation;
  int slot = 0;
};

struct PlanCase {
  const char* name;
  int state;
  Slots slots;
  std::vector<ExpectedCall> calls;
  double price;
};

void ExpectPlan(const PlanCase& c) {
  CombineUpgradePlan::Step step = CombineUpgradePlan::Plan(c.state, c.slots, kMap);
  // The count is asserted because the loop indexes both lists with it. A failure leaves only this
  // helper, so the caller's remaining cases still run.
  ASSERT_EQ(step.callCount, static_cast<int>(c.calls.size())) << c.name;
  for (int i = 0; i < step.callCount; ++i) {
    EXPECT_EQ(step.calls[i].operation, c.calls[i].operation) << c.name << " call " << i;
    if (c.calls[i].operation == Operation::UpgradeCandy) {
      EXPECT_EQ(step.calls[i].slot, c.calls[i].slot) << c.name << " call " << i;
    }
  }
  EXPECT_EQ(step.price, c.price) << c.name;
}

// Each row's slots are the result of the row before, so rows 0 to 7 replay a whole map. In row 0
// the level has to rise first: slot 0 holds type 1 at level 1 and could not be upgraded otherwise.
// The price is 1 + 32 = 33.
TEST_F(CombinePlan, EachStepOfAFreshMapRunsItsCallsAndCostsTheirPrices) {
  const std::vector<PlanCase> cases{
      {"0",
       0,
       {1, 1, {1, 1, 1}},
       {{Operation::IncreaseCandyLevel}, {Operation::UpgradeCandy, 0}},
       1.0 + 32.0},
      {"1", 1, {2, 1, {2, 1, 1}}, {{Operation::AddCandy}}, 8.0},
      {"2", 2, {2, 2, {2, 1, 1}}, {{Operation::UpgradeCandy, 1}}, 2.0},
      {"3", 3, {2, 2, {2, 2, 1}}, {{Operation::AddCandy}}, 16.0},
      {"4",
       4,
       {2, 3, {2, 2, 1}},
       {{Operation::IncreaseCandyLevel}, {Operation::UpgradeCandy, 0}},
       1.0 + 64.0},
      {"5", 5, {3, 3, {3, 2, 1}}, {{Operation::UpgradeCandy, 2}}, 4.0},
      {"6", 6, {3, 3, {3, 2, 2}}, {{Operation::UpgradeCandy, 1}}, 2.0},
      {"7", 7, {3, 3, {3, 3, 2}}, {{Operation::UpgradeCandy, 2}}, 4.0},
      {"done", 8, {3, 3, {3, 3, 3}}, {}, 0.0},
      {"past the plan", 9, {1, 1, {1, 1, 1}}, {}, 0.0},
  };
  for (const PlanCase& c : cases) ExpectPlan(c);
}

// Level, slot count and candy type all end at 3, and a slot must exist and lie below the unlocked
// level to rise. The calls of a step are judged one by one: in the second row the unlock drops out
// and only slot 0's price of 1 remains.
TEST_F(CombinePlan, CallsThatCannotRunAreSkippedAndCostNothing) {
  const std::vector<PlanCase> cases{
      {"unlock past level 3, slot 0 already at 3", 0, {3, 1, {3, 1, 1}}, {}, 0.0},
      {"unlock past level 3, slot 0 can still rise",
       4,
       {3, 3, {2, 2, 1}},
       {{Operation::UpgradeCandy, 0}},
       1.0},
      {"a fourth slot", 1, {2, 3, {2, 1, 1}}, {}, 0.0},
      {"a missing slot", 2, {2, 1, {2, 1, 1}}, {}, 0.0},
      {"past the unlocked level", 6, {2, 3, {2, 2, 1}}, {}, 0.0},
  };
  for (const PlanCase& c : cases) ExpectPlan(c);
}

// A missing price does not remove its call. The slot becomes free, while the unlock falls back to
// the table: 512 + 0 for the deleted candy price.
TEST_F(CombinePlan, MissingPricesReadAsNothingAndAMissingUnlockAsItsDefaultAmount) {
  for (const char* key : {"Candy_Amount_4_0", "Slot_Amount_4_1", "Candy_Unlock_4_3"}) {
    test.store().DeleteKey(key);
  }
  ExpectPlan({"slot", 1, {2, 1, {2, 1, 1}}, {{Operation::AddCandy}}, 0.0});
  ExpectPlan({"unlock",
              4,
              {2, 3, {2, 2, 1}},
              {{Operation::IncreaseCandyLevel}, {Operation::UpgradeCandy, 0}},
              512.0});
}

}  // namespace
