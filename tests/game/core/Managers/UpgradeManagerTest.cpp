/*
 * Buys upgrades in a small spinner world and checks what a purchase costs, what the next price
 * becomes and when a purchase is refused. MakeWorld fills a store, builds the world from it and
 * steps it once; purchases go through IncreaseUpgrade, and their results are read back from the
 * store, the currency and the fabric. BoundRandom replaces chance with a fixed end of a range, so
 * expected prices can be computed exactly. The store keys are the names from GetPrefName and
 * GetPriceName with "_1" added.
 */
#include "game/core/Managers/UpgradeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/core/StoredValues.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using game::UpgradeType;
using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

// Draws the lower or the upper bound of every float range, so that both ends of a price's
// range can be met.
class BoundRandom : public engine::RandomSource {
 public:
  explicit BoundRandom(bool upper) : upper_(upper) {}
  // Min and max are used instead of from and to, so the result is the true lower or upper bound
  // even when the bounds arrive in reverse order.
  float Range(float from, float to) override {
    return upper_ ? std::max(from, to) : std::min(from, to);
  }

 private:
  bool upper_;
};

// The tests fill this by position, so the order of the fields matters. Giving the balance alone
// leaves the lowest draw and the ordinary prices.
struct Start {
  const char* balance = "100";  // as stored
  bool upperBound = false;
  bool gentlePrices = false;
};

// The store has to be complete before the world is built, because the options are moved into it.
// The single Step lets the world start before a test reads or buys anything.
std::unique_ptr<SpinnerWorld> MakeWorld(const Start& setup,
                                        std::vector<std::pair<std::string, int>> ints = {}) {
  WorldOptions options;
  options.store->SetString("Currency", setup.balance);
  for (const auto& [key, value] : ints) options.store->SetInt(key, value);
  options.random = std::make_unique<BoundRandom>(setup.upperBound);
  if (setup.gentlePrices) options.switches = {{"candyValueDecrease", true}};
  auto world = std::make_unique<SpinnerWorld>(std::move(options));
  world->Step();
  return world;
}

// A missing price reads as -1, so a purchase that stored no price fails the comparison instead of
// passing as zero.
double StoredPrice(UpgradeType type) {
  return game::ReadStoredDouble(game::UpgradeManager::GetPriceName(type) + "_1", -1.0);
}

// The default of -1 keeps a level that was not written apart from a stored level 0.
int StoredLevel(SpinnerWorld& world, UpgradeType type) {
  return world.store().GetInt(game::UpgradeManager::GetPrefName(type) + "_1", -1);
}

// The next price is a number of seconds of income: the old price divided by the income, cut to the
// ceiling, plus the drawn step. With a price of 1 and an income of 0.5 that would be 2 s + 1.75 s
// = 3.75 s, so a next price of 1.875.
TEST(UpgradePurchase, TheFirstBuyPaysTheFirstPriceAndDrawsTheNextFromTheIncome) {
  struct Case {
    const char* name;
    Start setup;
    UpgradeType type;
    // The most seconds of income that the old price may count for.
    float ceiling;
    // Seconds added after the cut. The lowest and highest cases give the two ends of the draw:
    // 1.75 and 3, or 0.5 and 1.5 for capacity with gentle prices.
    float step;
  };
  const Case cases[] = {
      {"add, lowest draw", {"100", false, false}, UpgradeType::AddSpinner, 8.0f, 1.75f},
      {"add, highest draw", {"100", true, false}, UpgradeType::AddSpinner, 8.0f, 3.0f},
      {"income, lowest draw", {"100", false, false}, UpgradeType::Income, 8.0f, 1.75f},
      {"capacity, gentle prices, lowest",
       {"100", false, true},
       UpgradeType::AddCapacity,
       5.0f,
       0.5f},
      {"capacity, gentle prices, highest",
       {"100", true, true},
       UpgradeType::AddCapacity,
       5.0f,
       1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto world = MakeWorld(c.setup);
    // No price is stored yet, so the first purchase is expected to cost currencyPerLevel. It is
    // read before the purchase because the details are refreshed by it.
    const double firstPrice = world->upgrades().GetUpgradeDetail(c.type).currencyPerLevel;
    world->upgrades().IncreaseUpgrade(c.type);
    EXPECT_EQ(StoredLevel(*world, c.type), 1);
    EXPECT_EQ(world->currency().count, 100.0 - firstPrice);
    // The income is taken after the action: an added spinner or income buy already counts.
    const double income = world->fabric().GetCalcValueWithBoost();
    // The quotient is narrowed to float before the minimum and the sum, and the result is widened
    // again for the product. EXPECT_EQ compares exactly, so a sum done in double could fail in the
    // last digits.
    const float seconds = std::min(static_cast<float>(firstPrice / income), c.ceiling) + c.step;
    EXPECT_EQ(StoredPrice(c.type), income * static_cast<double>(seconds));
    EXPECT_EQ(world->upgrades().GetUpgradeDetail(c.type).currency, StoredPrice(c.type))
        << "the purchase refreshes the cached upgrades";
  }
}

// Once the old price is worth more than 8 s of income, its size no longer matters: the next price
// is 8 + 1.75 = 9.75 s of income.
TEST(UpgradePurchase, APriceFarAboveTheIncomeGrowsByTheCeilingPlusTheStep) {
  auto world = MakeWorld({"1e9", false, false});
  world->store().SetString("Upgrade_Income_Currency_1", "5000");
  // The price went straight into the store after the world had started, so the cached details must
  // be reloaded for the purchase to charge 5000.
  game::UpgradeManager::RefreshEveryting();
  world->upgrades().IncreaseUpgrade(UpgradeType::Income);
  const double income = world->fabric().GetCalcValueWithBoost();
  // Guards the premise: at 8 s or less the ceiling would not cut anything and the formula below
  // would not be the one under test.
  ASSERT_GT(5000.0 / income, 8.0);
  EXPECT_EQ(StoredPrice(UpgradeType::Income), income * static_cast<double>(8.0f + 1.75f));
  EXPECT_EQ(world->currency().count, 1e9 - 5000.0);
}

// The cases sit on both sides of each limit: a price of 1 is paid from a balance of 1 but not of
// 0.5, capacity is sold at level 49 but not 50, and income at 149 but not 150.
TEST(UpgradePurchase, RefusedPurchasesRunNothingAndPayNothing) {
  struct Case {
    const char* name;
    const char* balance;
    UpgradeType type;
    std::vector<std::pair<std::string, int>> stored;
    bool bought;
  };
  const Case cases[] = {
      {"price above the balance", "0.5", UpgradeType::AddSpinner, {}, false},
      {"price equal to the balance", "1", UpgradeType::AddSpinner, {}, true},
      {"capacity at its cap",
       "100",
       UpgradeType::AddCapacity,
       {{"Upgrade_AddCapacity_1", 50}},
       false},
      {"capacity below its cap",
       "100",
       UpgradeType::AddCapacity,
       {{"Upgrade_AddCapacity_1", 49}},
       true},
      {"income at its cap", "100", UpgradeType::Income, {{"Upgrade_Income_1", 150}}, false},
      {"income below its cap", "100", UpgradeType::Income, {{"Upgrade_Income_1", 149}}, true},
      {"merge without a pair", "100", UpgradeType::MergeSpinner, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto world = MakeWorld({c.balance}, c.stored);
    const double balance = world->currency().count;
    // Held as a copy, because a purchase refreshes the cached details and the payment check needs
    // the price from before it.
    const game::UpgradeDetail before = world->upgrades().GetUpgradeDetail(c.type);
    const int partLimit = world->fabric()._partLimit;
    const double partValue = world->fabric().candyPartValue;
    world->upgrades().IncreaseUpgrade(c.type);
    const game::UpgradeDetail after = world->upgrades().GetUpgradeDetail(c.type);
    EXPECT_EQ(after.level, before.level + (c.bought ? 1 : 0));
    EXPECT_EQ(world->currency().count, c.bought ? balance - before.currency : balance);
    // An accepted purchase may change the price, the spinners and the fabric, so the checks below
    // apply to refusals.
    if (c.bought) continue;
    EXPECT_EQ(after.currency, before.currency);
    EXPECT_EQ(world->Levels()[0], 0);
    EXPECT_EQ(world->fabric()._partLimit, partLimit);
    EXPECT_EQ(world->fabric().candyPartValue, partValue);
  }
}

// With increaseCapacityUpgrade on, level 27 is already refused, although the table above still
// buys at level 49 without it.
TEST(UpgradePurchase, TheCapacityCapComesEarlierWithBiggerSteps) {
  WorldOptions options;
  options.store->SetString("Currency", "100");
  options.store->SetInt("Upgrade_AddCapacity_1", 27);
  options.switches = {{"increaseCapacityUpgrade", true}};
  SpinnerWorld world(std::move(options));
  world.Step();
  const int partLimit = world.fabric()._partLimit;
  world.upgrades().IncreaseUpgrade(UpgradeType::AddCapacity);
  EXPECT_EQ(world.fabric()._partLimit, partLimit);
  EXPECT_EQ(world.currency().count, 100.0);
}

// The world is not stepped here, so the look-ups must work right after construction. The level 7
// and the price 12.5 can come only from the store, since the entry itself holds 0, 4.0 and 0.0.
TEST(UpgradeRecords, LookUpsReadTheStoreAndAnswerZeroForAMissingType) {
  WorldOptions options;
  options.upgrades = {{UpgradeType::Income, 0, "Income", 4.0, 0.0}};
  options.store->SetInt("Upgrade_Income_1", 7);
  options.store->SetString("Upgrade_Income_Currency_1", "12.5");
  SpinnerWorld world(std::move(options));
  EXPECT_EQ(world.upgrades().GetUpgradeLevel(UpgradeType::Income), 7);
  EXPECT_EQ(world.upgrades().GetUpgradeDetail(UpgradeType::Income).currency, 12.5);
  EXPECT_EQ(world.upgrades().GetUpgradeDetail(UpgradeType::Income).detail, "Income");
  // Income is the sole entry, so this type is not found and a zeroed record comes back. Its type
  // reads AddSpinner, so the type cannot tell a missing entry from a real one.
  const game::UpgradeDetail missing = world.upgrades().GetUpgradeDetail(UpgradeType::MergeSpinner);
  EXPECT_EQ(missing.type, UpgradeType::AddSpinner);
  EXPECT_EQ(missing.level, 0);
  EXPECT_EQ(missing.currency, 0.0);
  EXPECT_EQ(missing.currencyPerLevel, 0.0);
  EXPECT_TRUE(missing.detail.empty());
  EXPECT_EQ(game::UpgradeManager::GetPrefName(UpgradeType::AddCapacity), "Upgrade_AddCapacity");
}

}  // namespace
