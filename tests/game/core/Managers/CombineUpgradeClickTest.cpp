/*
 * Clicks through the combined upgrade in a running game world and checks what each click pays and
 * stores. CombinedWorld writes the level, prices and balance to the store, builds the world on it
 * and runs one frame, so that the tests start with a price in combineUpgradeAmount. One test then
 * buys the whole plan, the other holds a single step against a balance just below its price and
 * exactly at it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/NumberText.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CombineUpgradePlan.h"
#include "game/core/StoredValues.h"
#include "tests/support/world/GameWorld.h"

namespace {

using testing_support::GameWorld;
using testing_support::WorldOptions;

// A later start on map 1 with the combined upgrade switched on: one slot of type 1, the first
// prices stored, the candy price factors in the table, and `balance` in the bank.
std::unique_ptr<GameWorld> CombinedWorld(double balance) {
  WorldOptions options;
  options.switches = {{"combineUpgrade", true}};
  engine::Store& store = *options.store;
  auto price = [&](const std::string& key, double value) {
    // Seventeen significant digits bring a double back exactly, so the exact price comparisons
    // below can hold.
    store.SetString(key, engine::FormatG17(value));
  };
  store.SetInt("CandyLevel_1", 1);
  price("Candy_Amount_1_0", 10.0);
  price("Slot_Amount_1_1", 100.0);
  price("Candy_Unlock_1_2", 1000.0);
  price("Candy_Unlock_1_3", 5000.0);
  price("Currency", balance);
  auto world = std::make_unique<GameWorld>(std::move(options));
  world->scene().CreateObject("Amounts").AddComponent<game::AmountManager>(
      std::vector<game::Amount>{{"Candy_Upgrade_Multiplier", 2.0},
                                {"Slot_Upgrade_Multiplier", 3.0}});
  world->Step();
  return world;
}

TEST(CombinedUpgrade, EightStepsEachPayTheirShownPriceAndEndWithThreeSlotsOfTheLastCandy) {
  auto world = CombinedWorld(1e12);
  game::GameController& controller = world->controller();
  for (int state = 0; state < game::CombineUpgradePlan::kStepCount; ++state) {
    SCOPED_TRACE("step " + std::to_string(state));
    // The price is read before the click, because once the step is bought the field moves on to
    // what comes next.
    double shown = controller.combineUpgradeAmount;
    EXPECT_GT(shown, 0.0);
    double before = world->currency().count;
    controller.CombineUpgradeClick();
    EXPECT_DOUBLE_EQ(world->currency().count, before - shown);
    EXPECT_EQ(controller.combineUpgradeState, state + 1);
    EXPECT_EQ(world->store().GetInt("CombineUpgradeState_1", 0), state + 1);
    world->Step();
  }
  engine::Store& store = world->store();
  EXPECT_EQ(store.GetInt("CandyLevel_1", 0), 3);
  EXPECT_EQ(store.GetInt("CandyCount_1", 0), 3);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(store.GetInt("Candy_Type_1_" + std::to_string(slot), 0), 3) << slot;
  }
  // A finished plan shows a price of 0, and a ninth click must neither pay nor move the state past
  // 8.
  EXPECT_EQ(controller.combineUpgradeAmount, 0.0);
  double done = world->currency().count;
  controller.CombineUpgradeClick();
  EXPECT_EQ(world->currency().count, done);
  EXPECT_EQ(controller.combineUpgradeState, 8);
}

TEST(CombinedUpgrade, AStepAboveTheBalanceIsRefusedAndAnEqualBalanceBuysIt) {
  // The first step unlocks candy 2 (1000) and raises slot 0 (10).
  auto world = CombinedWorld(1009.0);
  game::GameController& controller = world->controller();
  EXPECT_EQ(controller.combineUpgradeAmount, 1010.0);
  controller.CombineUpgradeClick();
  EXPECT_EQ(controller.combineUpgradeState, 0);
  EXPECT_EQ(world->currency().count, 1009.0);
  EXPECT_EQ(world->store().GetInt("CandyLevel_1", 0), 1);

  // 1009 + 1 is exactly the price of 1010, so the purchase leaves 0. A strict comparison in the
  // click would refuse it here.
  world->currency().Add(1.0);
  controller.CombineUpgradeClick();
  EXPECT_EQ(controller.combineUpgradeState, 1);
  EXPECT_EQ(world->currency().count, 0.0);
  EXPECT_EQ(world->store().GetInt("CandyLevel_1", 0), 2);
  EXPECT_EQ(world->store().GetInt("Candy_Type_1_0", 0), 2);
}

}  // namespace
