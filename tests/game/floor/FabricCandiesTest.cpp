/*
 * Buys slots, upgrades and candy types on a running line and checks what each purchase costs,
 * stores, reports and shows in the menu. The tests build their world through one helper, which
 * seeds the stored prices before the world exists and adds the money once the first frame has run.
 * A purchase then reads its price from the store, takes it from the balance and writes the next
 * price from the income that results. Expected prices are therefore built from the income read
 * after the call, so the order of calls and readings matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/UI/CandiesUIUpgradeObject.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/CandyBase.h"
#include "game/floor/Fabric.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using line_test::LineOptions;
using line_test::LineWorld;

// A new upgrade price is this factor times the income after the purchase, and a new slot price is
// the next factor times the same income. With an income of 0.2 per second they come to 21.4 and
// 27.
constexpr double kCandyFactor = 107.0;
constexpr double kSlotFactor = 135.0;
constexpr double kBalance = 1e6;

// Owns the world and shortens access to it. Both readers return -1 for a missing key, so an absent
// value cannot pass for a real price, count or type.
struct Line {
  std::unique_ptr<LineWorld> world;
  game::Fabric& fabric() { return world->fabric(); }
  double balance() { return world->currency().count; }
  double Stored(const std::string& key) { return game::ReadStoredDouble(key, -1.0); }
  int StoredInt(const std::string& key) { return world->store().GetInt(key, -1); }
};

// A running line on map 1 with the price table, the map's unlocked candy type, the stored
// slots and prices, and a balance that covers every purchase.
Line LineWithPrices(int unlockedType, std::vector<int> slotTypes = {1}, LineOptions options = {}) {
  // Everything stored has to be in place before the options are moved into the world below,
  // because the line restores its slots in the first frame.
  options.store->SetInt("CandyLevel_1", unlockedType);
  options.store->SetInt("CandyCount_1", static_cast<int>(slotTypes.size()));
  for (std::size_t i = 0; i < slotTypes.size(); ++i) {
    options.store->SetInt("Candy_Type_1_" + std::to_string(i), slotTypes[i]);
    options.store->SetString("Candy_Amount_1_" + std::to_string(i), "20");
  }
  // The last number of a slot key is the count of slots already owned: with one slot, the next
  // purchase pays 100. The 300 is a decoy, since that first purchase must overwrite it with a
  // price computed from income.
  options.store->SetString("Slot_Amount_1_1", "100");
  options.store->SetString("Slot_Amount_1_2", "300");
  options.store->SetString("Candy_Unlock_1_2", "1000");
  Line line{std::make_unique<LineWorld>(std::move(options))};
  line.world->scene().CreateObject("Amounts").AddComponent<game::AmountManager>(
      std::vector<game::Amount>{{"Candy_Upgrade_Multiplier", kCandyFactor},
                                {"Slot_Upgrade_Multiplier", kSlotFactor},
                                {"Candy_Unlock_1_3", 0.0}});
  // The first frame rebuilds the stored slots and logs events for them, so the analytics are
  // cleared afterwards and a test sees just the events of its own calls. The checks also count on
  // the balance being exactly kBalance from here on.
  line.world->Step();
  line.world->currency().Add(kBalance);
  line.world->analytics->Clear();
  return line;
}

TEST(CandySlots, EachSlotPaysItsPriceAndPricesTheNextStepFromTheIncomeAfterIt) {
  Line line = LineWithPrices(1);
  double oneSlotIncome = line.fabric().GetCalcValueWithBoost();

  line.fabric().AddCandy();
  double twoSlotIncome = line.fabric().GetCalcValueWithBoost();
  // Both slots are of type 1, so they contribute equally and the income doubles.
  EXPECT_DOUBLE_EQ(twoSlotIncome, 2 * oneSlotIncome);
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 100);
  EXPECT_EQ(line.fabric().GetCandyCount(), 2);
  EXPECT_EQ(line.StoredInt("CandyCount_1"), 2);
  EXPECT_EQ(line.StoredInt("Candy_Type_1_1"), 1);
  // Upgrade keys end in the zero-based slot index, so 1 is the slot just bought, while the slot
  // key below ends in the number owned, 2.
  EXPECT_DOUBLE_EQ(line.Stored("Candy_Amount_1_1"), kCandyFactor * twoSlotIncome);
  EXPECT_DOUBLE_EQ(line.Stored("Slot_Amount_1_2"), kSlotFactor * twoSlotIncome);

  line.fabric().AddCandy();
  // The second slot charges the price written by the first purchase and not the seeded 300. At the
  // initial part value of 0.1 and period of 1.5 that is 135 x 0.2 = 27.
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 100 - kSlotFactor * twoSlotIncome);
  EXPECT_EQ(line.StoredInt("CandyCount_1"), 3);
  EXPECT_DOUBLE_EQ(line.Stored("Candy_Amount_1_2"),
                   kCandyFactor * line.fabric().GetCalcValueWithBoost());
  // Three slots are the limit, so no price for a further one may be left in the store.
  EXPECT_FALSE(line.world->store().HasKey("Slot_Amount_1_3"));
  // Slot 0 started at z 0: the three slots stand side by side.
  std::vector<float> z;
  for (const auto& slot : line.fabric().candies) z.push_back(slot->transform().localPosition().z);
  EXPECT_EQ(z, (std::vector<float>{0.5f, 0.0f, -0.5f}));

  // A purchase logs a pair of events: one with map and slot in its name, then a general one that
  // carries them as properties.
  std::vector<std::string> events = line.world->analytics->EventNames();
  EXPECT_EQ(events, (std::vector<std::string>{"SlotAdd_Map1_Slot2", "SlotAdd", "SlotAdd_Map1_Slot3",
                                              "SlotAdd"}));
  const auto* slotAdd = line.world->analytics->LastEvent("SlotAdd");
  ASSERT_NE(slotAdd, nullptr);
  std::vector<std::string> names;
  for (const auto& [name, value] : slotAdd->properties) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Map", "Slot", "ElapsedTime", "CohortName"}));
  // The reported slot is counted from one, so the slot with index 2 is sent as 3.
  EXPECT_EQ(std::get<int>(slotAdd->properties[1].second), 3);

  // A fourth slot is refused and costs nothing.
  double before = line.balance();
  line.fabric().AddCandy();
  EXPECT_EQ(line.fabric().GetCandyCount(), 3);
  EXPECT_EQ(line.balance(), before);
}

TEST(CandySlots, AnUpgradeRaisesTheSlotByOneTypeAndPricesTheNextFromTheNewIncome) {
  Line line = LineWithPrices(2, {1, 1});
  // The argument is a zero-based index, whereas the event names and the Slot property below count
  // from one and say 2.
  line.fabric().UpgradeCandy(1);
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 20);
  EXPECT_EQ(line.fabric().candyBases[1]->_candyLevel, 2);
  EXPECT_EQ(line.StoredInt("Candy_Type_1_1"), 2);
  // Types 1 and 2 make three parts' worth per cut.
  double income = line.fabric().GetCalcValueWithBoost();
  // The reciprocal of the tap-boosted period, 1.5 less a third of it, is taken in single precision
  // and then widened. Here it is 1, so the income is about 0.3 and the next upgrade price about
  // 32.1.
  EXPECT_DOUBLE_EQ(
      income, 3 * line.fabric().candyPartValue * static_cast<double>(1.0f / (1.5f - 1.5f / 3.0f)));
  EXPECT_DOUBLE_EQ(line.Stored("Candy_Amount_1_1"), kCandyFactor * income);
  EXPECT_EQ(line.world->analytics->EventNames(),
            (std::vector<std::string>{"UpgradeCandy_Map1_Slot2_Candy2", "UpgradeCandy"}));
  const auto* upgrade = line.world->analytics->LastEvent("UpgradeCandy");
  ASSERT_NE(upgrade, nullptr);
  // The size is asserted first because the lines below index the properties directly.
  ASSERT_GE(upgrade->properties.size(), 3u);
  EXPECT_EQ(upgrade->properties[1].first, "Slot");
  EXPECT_EQ(std::get<int>(upgrade->properties[1].second), 2);
  EXPECT_EQ(upgrade->properties[2].first, "Candy");
  EXPECT_EQ(std::get<int>(upgrade->properties[2].second), 2);
}

// One refused request: the highest unlocked type, the types of the stored slots, and the
// zero-based slot asked for.
struct RefusedUpgrade {
  const char* name;
  int unlockedType;
  std::vector<int> slots;
  int slot;
};

class RefusedUpgrades : public testing::TestWithParam<RefusedUpgrade> {};

TEST_P(RefusedUpgrades, PayNothingAndChangeNothing) {
  const RefusedUpgrade& c = GetParam();
  Line line = LineWithPrices(c.unlockedType, c.slots);
  line.fabric().UpgradeCandy(c.slot);
  // Exact equality is right here, as a refused upgrade must not touch the balance at all.
  EXPECT_EQ(line.balance(), kBalance);
  for (std::size_t i = 0; i < c.slots.size(); ++i) {
    EXPECT_EQ(line.fabric().candyBases[i]->_candyLevel, c.slots[i]);
  }
  EXPECT_TRUE(line.world->analytics->EventNames().empty());
}

// In the first row the slot already has the highest unlocked type, 2, so the step to 3 is refused.
// The other two ask for an index just past the end and one below zero, with type 3 unlocked so
// that the index alone is the reason.
INSTANTIATE_TEST_SUITE_P(CandySlots, RefusedUpgrades,
                         testing::Values(RefusedUpgrade{"AboveTheUnlockedType", 2, {2}, 0},
                                         RefusedUpgrade{"ASlotThatDoesNotExist", 3, {1, 1}, 2},
                                         RefusedUpgrade{"ANegativeSlot", 3, {1}, -1}),
                         [](const testing::TestParamInfo<RefusedUpgrade>& info) {
                           // The result becomes part of the test name, where GoogleTest accepts
                           // letters, digits and underscores, so the row names have no spaces.
                           return std::string(info.param.name);
                         });

TEST(CandyTypes, AnUnlockPaysStoresAndTellsTheControllerThenStopsAtTheLastType) {
  Line line = LineWithPrices(1);
  line.fabric().IncreaseCandyLevel();
  // The unlock key ends in the type being bought, so going from type 1 to 2 pays the seeded 1000.
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 1000);
  EXPECT_EQ(line.fabric()._candyLevel, 2);
  EXPECT_EQ(line.StoredInt("CandyLevel_1"), 2);
  EXPECT_EQ(line.world->controller().candyLevel, 2);
  // The slots keep their types until upgraded.
  EXPECT_EQ(line.fabric().candyBases[0]->_candyLevel, 1);
  EXPECT_EQ(line.world->analytics->EventNames(),
            (std::vector<std::string>{"CandyUnlock_Map1_Candy2", "CandyUnlock"}));

  // Type 3 has no stored price: the default-amount table's row (from the configuration) holds.
  double third = game::AmountManager::DefaultAmount("Candy_Unlock_1_3");
  // A zero price would let the balance check below pass even if the unlock charged nothing.
  ASSERT_GT(third, 0.0);
  line.fabric().IncreaseCandyLevel();
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 1000 - third);
  // Type 3 is the last one, so this call must leave both the balance and the stored type alone.
  line.fabric().IncreaseCandyLevel();
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 1000 - third);
  EXPECT_EQ(line.StoredInt("CandyLevel_1"), 3);
}

TEST(CandyPrices, ANegativeStoredPriceReadsAsTheDefaultAndNeverPaysThePlayer) {
  LineOptions options;
  Line line = LineWithPrices(1, {1}, std::move(options));
  // Written after the first frame, which works because the price is read at the moment of
  // purchase. Taken literally, paying -500 would add 500 to the balance; the default of 1 is
  // charged instead.
  line.world->store().SetString("Slot_Amount_1_1", "-500");
  line.fabric().AddCandy();
  EXPECT_DOUBLE_EQ(line.balance(), kBalance - 1);
}

TEST(CandyPrices, TheEasyFirstMapHalvesBothFactors) {
  LineOptions options;
  // With the switch on, the factors become 53.5 and 67.5, both applied to the income after the
  // purchase.
  options.switches = {{"easyFirstLevel", true}};
  Line line = LineWithPrices(1, {1}, std::move(options));
  line.fabric().AddCandy();
  double income = line.fabric().GetCalcValueWithBoost();
  EXPECT_DOUBLE_EQ(line.Stored("Candy_Amount_1_1"), kCandyFactor * 0.5 * income);
  EXPECT_DOUBLE_EQ(line.Stored("Slot_Amount_1_2"), kSlotFactor * 0.5 * income);
}

// The last field says whether a row should hold the new price right after a purchase, given the
// combine switch and the menu's visibility.
struct RowFillCase {
  const char* name;
  bool combineUpgrade;
  bool menuShown;
  bool filled;
};

class OpenMenuRows : public testing::TestWithParam<RowFillCase> {};

TEST_P(OpenMenuRows, GetTheNewPriceStraightAwayUnlessHiddenOrCombined) {
  const RowFillCase& c = GetParam();
  LineOptions options;
  if (c.combineUpgrade) options.switches = {{"combineUpgrade", true}};
  Line line = LineWithPrices(2, {1}, std::move(options));
  engine::SceneObject& rows = line.world->scene().CreateObject("SlotRows");
  std::vector<game::CandiesUIUpgradeObject*> views;
  // Builds one row for each possible slot, with the view two levels below the menu object. The
  // row's position among the children matches the slot index.
  for (int i = 0; i < 3; ++i) {
    views.push_back(
        &rows.AddChild("Row").AddChild("Upgrade").AddComponent<game::CandiesUIUpgradeObject>());
  }
  rows.SetActive(c.menuShown);
  line.fabric().candiesUIMenu = &rows;

  line.fabric().AddCandy();
  // An unfilled row keeps the amount of a new view, zero. The stored price changes in either case,
  // so the comparison separates storing a price from showing it.
  double newRow = c.filled ? line.Stored("Candy_Amount_1_1") : 0.0;
  EXPECT_EQ(views[1]->_upgradeAmount, newRow);
  line.fabric().UpgradeCandy(0);
  double upgraded = c.filled ? line.Stored("Candy_Amount_1_0") : 0.0;
  EXPECT_EQ(views[0]->_upgradeAmount, upgraded);
  if (c.filled) {
    EXPECT_EQ(views[0]->_level, 2);
    EXPECT_EQ(views[0]->_candyLevel, 2);
  }
}

// The combined row keeps the menu open, so the switch alone must stop the filling.
INSTANTIATE_TEST_SUITE_P(CandySlots, OpenMenuRows,
                         testing::Values(RowFillCase{"Open", false, true, true},
                                         RowFillCase{"Hidden", false, false, false},
                                         RowFillCase{"Combined", true, true, false}),
                         [](const testing::TestParamInfo<RowFillCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
