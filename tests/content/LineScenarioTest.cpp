/*
 * Runs a later start for two simulated minutes and checks the books after each frame. The balance
 * and the stored sale count are read on both sides of a step: without a sale the balance must not
 * move, and with one it must rise by the value of a full box, doubled for a bonus box. The totals
 * are then compared with the line's own box count and the overall gain, so a sale missed by one of
 * the counters shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/world/GameWorld.h"

namespace {

using game::BoxType;

constexpr float kFrame = testing_support::GameWorld::kFrame;
constexpr double kPlaySeconds = 120.0;

// The real game scene of a later start: the store already says the first start is over.
class LaterStartWorld : public testing_support::GameWorld {
 public:
  LaterStartWorld() : GameWorld(Options()) {}

  game::Fabric& Line() { return fabric(); }
  double Balance() { return currency().count; }
  int Sold() { return store().GetInt("SellBoxCount", 0); }

 private:
  static testing_support::WorldOptions Options() {
    testing_support::WorldOptions options;
    options.gameScene = true;
    return options;
  }
};

// What a full box of the starting line holds: ten parts of the first candy, added one by one.
double FullBoxValue(const game::Fabric& line) {
  // Repeated addition can round differently from one multiplication, so the sum is built the way
  // the box fills.
  double value = 0.0;
  for (int part = 0; part < line._partLimit; ++part) value += line.candyPartValue;
  return value;
}

TEST(LineScenario, ALaterStartSellsBoxesAndTheBalanceGrowsByWhatTheSalesCredit) {
  LaterStartWorld world;
  world.Step();
  game::Fabric& line = world.Line();
  ASSERT_TRUE(line.started) << "a later start runs the line from its first frame";
  ASSERT_EQ(line.GetCandyCount(), 1);
  const double balanceAtStart = world.Balance();

  int sales = 0;
  int bonusSales = 0;
  double credited = 0.0;
  // Starts at 1 because one step has already been played above.
  for (int frame = 1; frame < static_cast<int>(kPlaySeconds / kFrame); ++frame) {
    // Read before the step, because a sale may change the box and the type would then be that of
    // the next one.
    const BoxType selling = line.currentBoxType;
    const double before = world.Balance();
    const int soldBefore = world.Sold();
    world.Step();
    const double gained = world.Balance() - before;
    if (world.Sold() == soldBefore) {
      ASSERT_EQ(gained, 0.0) << "only a sale changes the balance, frame " << frame;
      continue;
    }
    ASSERT_EQ(world.Sold(), soldBefore + 1) << "one sale per frame at most";
    double expected = FullBoxValue(line) * (selling == BoxType::Bonus ? 2.0 : 1.0);
    // The gain is a difference of two balances and may carry a rounding error, so this allows a
    // few units in the last place.
    ASSERT_DOUBLE_EQ(gained, expected) << "sale " << sales + 1;
    ++sales;
    bonusSales += selling == BoxType::Bonus ? 1 : 0;
    credited += gained;
  }

  RecordProperty("BoxesSold", sales);
  RecordProperty("BonusBoxesSold", bonusSales);
  // One box every ten cuts of 1.5 s, plus the box change.
  EXPECT_GE(sales, 6);
  EXPECT_EQ(world.Sold(), sales);
  EXPECT_EQ(line.boxCount, sales);
  EXPECT_DOUBLE_EQ(world.Balance() - balanceAtStart, credited);
  // The fallback of -1 keeps a value that was never stored from passing as a real income.
  EXPECT_DOUBLE_EQ(game::ReadStoredDouble("IncomeValue_1", -1.0), line.GetCalcValueWithoutBoost());
  EXPECT_TRUE(line.boxes.front()->activeSelf());
}

}  // namespace
