/*
 * Checks the candies panel: three slot rows that offer an upgrade, a new slot or nothing, and a
 * list of rows that unlock candy types per map. CandiesWorld fills the store with levels, slots
 * and prices, builds the production line from it, then adds the hidden panel. Tests call Open to
 * show it and SetBalance to change the money, each followed by a step so the rows catch up. They
 * then read the row views, or call the buy, upgrade and unlock methods directly and compare the
 * balance and levels.
 */
#include "game/UI/CandiesMenu.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/CandiesUIAddSlotObject.h"
#include "game/UI/CandiesUIObject.h"
#include "game/UI/CandiesUIUpgradeObject.h"
#include "game/UI/CandiesUnlockObject.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/CandyBase.h"
#include "game/floor/Fabric.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using engine::Color;
using game::CurrencyManager;
using line_test::LineOptions;
using line_test::LineWorld;

constexpr Color kGreen{0.1f, 0.9f, 0.2f, 1.0f};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct Row {
  game::CandiesUIObject* views = nullptr;
  game::CandiesUIUpgradeObject* upgrade = nullptr;
  game::CandiesUIAddSlotObject* addSlot = nullptr;
  engine::SceneObject* locked = nullptr;

  // 0 upgrade, 1 add slot, 2 locked, -1 none or several.
  int Shown() const {
    // Counts as shown by active state: a second active view gives -1, the same as none, so a row
    // that shows two views at once fails any comparison with 0, 1 or 2.
    int shown = -1;
    for (int i = 0; i < 3; ++i) {
      if (!views->states[static_cast<std::size_t>(i)]->activeSelf()) continue;
      if (shown != -1) return -1;
      shown = i;
    }
    return shown;
  }
};

engine::Text* MakeText(engine::SceneObject& parent, const char* name) {
  return &parent.AddChild(name).AddComponent<engine::Text>();
}

engine::Slider* MakeBar(engine::SceneObject& parent) {
  auto& slider = parent.AddChild("Bar").AddComponent<engine::Slider>();
  slider.SetMinValue(0.0f);
  slider.SetMaxValue(1.0f);
  return &slider;
}

// The line on map 1 with the price table and the palette, a candies panel (hidden, as the
// scene starts it) with its three slot rows, and the unlock rows of maps 1 and 2.
class CandiesWorld {
 public:
  // unlockedType is the highest candy type open on map 1, and slotTypes holds one type per owned
  // slot, so its length is the slot count. By default there is one slot of type 1.
  explicit CandiesWorld(int unlockedType, std::vector<int> slotTypes = {1},
                        LineOptions options = {}) {
    // The store is filled before options is moved into LineWorld, so the line starts with these
    // levels and slots.
    options.store->SetInt("CandyLevel_1", unlockedType);
    options.store->SetInt("CandyLevel_2", 2);
    options.store->SetInt("CandyCount_1", static_cast<int>(slotTypes.size()));
    for (std::size_t i = 0; i < slotTypes.size(); ++i) {
      options.store->SetInt("Candy_Type_1_" + std::to_string(i), slotTypes[i]);
      // Each slot's upgrade costs 50. Prices are stored as text, unlike the levels and counts,
      // which are integers.
      options.store->SetString("Candy_Amount_1_" + std::to_string(i), "50");
    }
    // The price of type 2 on map 1. A test that needs a price for type 3 writes it itself.
    options.store->SetString("Candy_Unlock_1_2", "1000");
    world = std::make_unique<LineWorld>(std::move(options));
    world->scene().Build([this] { Build(); });
    world->Step();
  }

  void Open() {
    panel->SetActive(true);
    world->Step();
  }
  void SetBalance(double balance) {
    // Sets the money directly, without a purchase, and steps so that buttons and bars are redrawn
    // against it.
    world->currency().count = balance;
    world->Step();
  }
  // Map and type count from 1 and there are three types per map, in the order Build adds them. Map
  // 2, type 3 gives 3 * 1 + 3 - 1 = 5, the last of the six rows.
  game::CandiesUnlockObject& Unlock(int map, int type) {
    return *unlocks[static_cast<std::size_t>(3 * (map - 1) + type - 1)];
  }

  std::unique_ptr<LineWorld> world;
  engine::SceneObject* panel = nullptr;
  game::CandiesMenu* menu = nullptr;
  std::array<Row, 3> rows;
  std::vector<game::CandiesUnlockObject*> unlocks;

 private:
  // Creates the managers before the panel, and keeps the panel inactive while its rows are wired,
  // so that they first become active in Open with their links in place.
  void Build() {
    engine::Scene& scene = world->scene();
    engine::SceneObject& managers = scene.CreateObject("MenuManagers");
    auto& palette = managers.AddComponent<game::ColorPicker>();
    palette.candyNewUIgreen = kGreen;
    palette.candyNewUIred = kRed;
    palette.candyNewUIgrey = kGrey;
    managers.AddComponent<game::AmountManager>(std::vector<game::Amount>{
        {"Candy_Upgrade_Multiplier", 107.0}, {"Slot_Upgrade_Multiplier", 135.0}});
    world->fabric().object().SetTag(std::string(game::Fabric::kTag));

    panel = &scene.CreateObject("CandiesPanel");
    panel->SetTag(std::string(game::CandiesMenu::kTag));
    panel->SetActive(false);
    menu = &panel->AddComponent<game::CandiesMenu>();
    menu->fabric = &world->fabric();
    engine::SceneObject& container = panel->AddChild("Rows");
    // The fabric and the menu point at each other's side: the menu gets the fabric, and the fabric
    // gets the container of the slot rows.
    world->fabric().candiesUIMenu = &container;
    for (int i = 0; i < 3; ++i) BuildRow(container, i);
    engine::SceneObject& list = panel->AddChild("Unlocks");
    for (int map = 1; map <= 2; ++map) {
      for (int type = 1; type <= 3; ++type) BuildUnlock(list, map, type);
    }
  }

  void BuildRow(engine::SceneObject& container, int index) {
    engine::SceneObject& item = container.AddChild("Row " + std::to_string(index));
    Row& row = rows[static_cast<std::size_t>(index)];
    row.views = &item.AddComponent<game::CandiesUIObject>();
    engine::SceneObject& upgrade = item.AddChild("Upgrade");
    row.upgrade = &upgrade.AddComponent<game::CandiesUIUpgradeObject>();
    row.upgrade->amountText = MakeText(upgrade, "Amount");
    row.upgrade->levelText = MakeText(upgrade, "Level");
    row.upgrade->button = &upgrade.AddChild("Button").AddComponent<engine::Button>();
    row.upgrade->slider = MakeBar(upgrade);
    row.upgrade->candyImage = &upgrade.AddChild("Candy").AddComponent<engine::Image>();
    // Each picture is named after its index, so a test can tell from the sprite which entry was
    // picked: on map 1, type 1 shows candy0 and type 3 shows candy2.
    for (int icon = 0; icon < 36; ++icon) {
      row.upgrade->candyIcons.push_back({"candy" + std::to_string(icon), kWhite});
    }
    engine::SceneObject& addSlot = item.AddChild("AddSlot");
    row.addSlot = &addSlot.AddComponent<game::CandiesUIAddSlotObject>();
    row.addSlot->amountText = MakeText(addSlot, "Amount");
    row.addSlot->button = &addSlot.AddChild("Button").AddComponent<engine::Button>();
    row.addSlot->slider = MakeBar(addSlot);
    row.locked = &item.AddChild("Locked");
    // The order fixes the state numbers: Shown and SetState index this list, with 0 for upgrade, 1
    // for add slot and 2 for locked.
    row.views->states = {&upgrade, &addSlot, row.locked};
    // The menu finds its rows by position, so they must be added in slot order, matching the index
    // in rows.
    menu->candiesItem.emplace_back(item);
  }

  void BuildUnlock(engine::SceneObject& list, int map, int type) {
    engine::SceneObject& item =
        list.AddChild("Unlock " + std::to_string(map) + "-" + std::to_string(type));
    auto& unlock = item.AddComponent<game::CandiesUnlockObject>();
    unlock.mapID = map;
    unlock._level = type;
    unlock.amountText = MakeText(item, "Amount");
    unlock.levelText = MakeText(item, "Level");
    unlock.button = &item.AddChild("Button").AddComponent<engine::Button>();
    unlock.bgImage = &item.AddChild("Back").AddComponent<engine::Image>();
    unlock.image = &item.AddChild("Candy").AddComponent<engine::Image>();
    unlock.bar = MakeBar(item);
    engine::SceneObject& earn = item.AddChild("Earn");
    unlock.earnText = &earn;
    unlock.earnPercentText = MakeText(earn, "Percent");
    // Appended in the order of Build's loops, map first and then type, which the index in Unlock
    // depends on.
    unlocks.push_back(&unlock);
  }
};

bool BarShown(const engine::Ref<engine::Slider>& bar) {
  return bar->object().activeSelf();
}

TEST(CandySlotRows, AFreshMapOffersTheSecondSlotAndLocksTheThird) {
  CandiesWorld world(1);
  world.Open();
  EXPECT_EQ(world.rows[0].Shown(), 0);
  EXPECT_EQ(world.rows[1].Shown(), 1);
  EXPECT_EQ(world.rows[2].Shown(), 2);
  game::CandiesUIUpgradeObject& first = *world.rows[0].upgrade;
  // The slot's type over the highest unlocked one. At 1/1 there is nothing to upgrade to until a
  // further type is unlocked, so the button stays shut.
  EXPECT_EQ(first.levelText->text(), "1/1");
  EXPECT_EQ(first.amountText->text(), "Upgrade.Max");
  EXPECT_FALSE(first.button->interactable());
  EXPECT_EQ(first.candyImage->sprite(), "candy0");
  // No stored price for the second slot: the menu offers it at 10.
  EXPECT_EQ(world.rows[1].addSlot->amountText->text(), CurrencyManager::CountToStr(10.0));
}

TEST(CandySlotRows, FollowTheSlotCountAndTheStoredTypes) {
  CandiesWorld world(3, {2, 3, 1});
  world.Open();
  // With three slots owned, no row is left to offer or lock.
  for (const Row& row : world.rows) EXPECT_EQ(row.Shown(), 0);
  EXPECT_EQ(world.rows[0].upgrade->levelText->text(), "2/3");
  EXPECT_EQ(world.rows[1].upgrade->levelText->text(), "3/3");
  EXPECT_EQ(world.rows[2].upgrade->candyImage->sprite(), "candy0");
  EXPECT_EQ(world.rows[1].upgrade->candyImage->sprite(), "candy2");
  // A slot at type 3 shows the max text and stays shut, whatever the balance.
  world.SetBalance(1e9);
  EXPECT_EQ(world.rows[1].upgrade->amountText->text(), "Upgrade.Max");
  EXPECT_FALSE(world.rows[1].upgrade->button->interactable());
  EXPECT_TRUE(world.rows[0].upgrade->button->interactable());
}

// One balance relative to a price, and what the rows must then allow. Slot upgrades and new slots
// accept a balance equal to the price, while an unlock needs more than its price, so the two flags
// differ in the Equal case.
struct BalanceCase {
  const char* name;
  double offset;  // from each price
  bool slotButtonsPressable;
  bool unlockOffered;
};

class RowStates : public testing::TestWithParam<BalanceCase> {};

TEST_P(RowStates, FollowTheBalanceAgainstEachPrice) {
  const BalanceCase& c = GetParam();
  // With type 2 unlocked and the slot at type 1, the slot can still be upgraded, and type 3 is the
  // next one to unlock.
  CandiesWorld world(2, {1});
  // Written before Open, so the price is in the store when the row is first shown.
  world.world->store().SetString("Candy_Unlock_1_3", "4000");
  world.Open();
  auto& upgrade = *world.rows[0].upgrade;
  auto& addSlot = *world.rows[1].addSlot;
  game::CandiesUnlockObject& next = world.Unlock(1, 3);

  // The balance is set anew for each price: 50 for the upgrade, 10 for the second slot and 4000
  // for type 3. Below therefore means 49, 9 and 3999.
  world.SetBalance(50.0 + c.offset);
  EXPECT_EQ(upgrade.button->interactable(), c.slotButtonsPressable);
  EXPECT_EQ(BarShown(upgrade.slider), !c.slotButtonsPressable);
  if (!c.slotButtonsPressable) {
    // Of the three cases just Below gets here, so the bar shows 49 / 50 = 0.98.
    EXPECT_FLOAT_EQ(upgrade.slider->value(), 49.0f / 50.0f);
  }

  world.SetBalance(10.0 + c.offset);
  EXPECT_EQ(addSlot.button->interactable(), c.slotButtonsPressable);
  EXPECT_EQ(BarShown(addSlot.slider), !c.slotButtonsPressable);

  world.SetBalance(4000.0 + c.offset);
  EXPECT_EQ(next.button->enabled(), c.unlockOffered);
  EXPECT_EQ(next.bgImage->color(), c.unlockOffered ? kGreen : kRed);
  EXPECT_EQ(next.levelText->text(), c.unlockOffered ? "Candies.Unlock" : "");
  EXPECT_EQ(next.amountText->text(), CurrencyManager::CountToStr(4000.0));
  EXPECT_EQ(next.amountText->color(), c.unlockOffered ? kGreen : kBlack);
  EXPECT_EQ(next.image->color(), kBlack);
  EXPECT_EQ(BarShown(next.bar), !c.unlockOffered);
  if (!c.unlockOffered) {
    // The bar holds the share of the price that is covered: 3999 / 4000 = 0.99975 below it. At an
    // equal balance it is full but still shown, since the unlock is not offered yet.
    EXPECT_FLOAT_EQ(next.bar->value(), static_cast<float>((4000.0 + c.offset) / 4000.0));
  }
}

INSTANTIATE_TEST_SUITE_P(CandiesMenu, RowStates,
                         testing::Values(BalanceCase{"Below", -1.0, false, false},
                                         BalanceCase{"Equal", 0.0, true, false},
                                         BalanceCase{"Above", 1.0, true, true}),
                         [](const testing::TestParamInfo<BalanceCase>& info) {
                           // Makes the case name part of the test name, so it has to be unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(CandyUnlockRows, ShowOwnedAndLockedTypesAndOtherMapsWithoutPrices) {
  CandiesWorld world(1);
  world.Open();
  // Far above the prices, so a row that stays shut does so because of its type or map and not for
  // lack of money.
  world.SetBalance(1e9);
  game::CandiesUnlockObject& owned = world.Unlock(1, 1);
  EXPECT_EQ(owned.levelText->text(), "Candies.Owned");
  EXPECT_EQ(owned.levelText->color(), kGreen);
  EXPECT_EQ(owned.amountText->text(), "");
  EXPECT_FALSE(owned.button->enabled());
  EXPECT_FALSE(owned.earnText->activeSelf());
  // Type 2 comes next after type 1, so type 3 is locked whatever the balance.
  game::CandiesUnlockObject& locked = world.Unlock(1, 3);
  EXPECT_EQ(locked.levelText->text(), "Candies.Locked");
  EXPECT_EQ(locked.bgImage->color(), kGrey);
  EXPECT_FALSE(locked.button->enabled());
  EXPECT_EQ(locked.earnPercentText->text(), "+50 %");
  // The earnings shown grow by 25 % per type above the first: 25 for type 2 and 50 for type 3.
  EXPECT_EQ(world.Unlock(1, 2).earnPercentText->text(), "+25 %");

  // Map 2 has types 1 and 2.
  for (int type = 1; type <= 3; ++type) {
    game::CandiesUnlockObject& other = world.Unlock(2, type);
    SCOPED_TRACE(type);
    EXPECT_EQ(other.levelText->text(), "Candies.Factory 2");
    EXPECT_EQ(other.amountText->text(), "");
    EXPECT_FALSE(other.button->enabled());
    EXPECT_FALSE(BarShown(other.bar));
    EXPECT_FALSE(other.earnText->activeSelf());
    // The other map's rows tell its unlocked types by colour alone: white up to the stored level
    // 2, black above it.
    EXPECT_EQ(other.image->color(), type <= 2 ? kWhite : kBlack);
    EXPECT_EQ(other.bgImage->color(), type <= 2 ? kWhite : kBlack);
  }
  // A click on another map's row unlocks nothing.
  world.Unlock(2, 3).IncreaseCandyLevel();
  // Type 3 cannot be reached from type 1 by skipping type 2, even with the money for it.
  world.Unlock(1, 3).IncreaseCandyLevel();
  EXPECT_EQ(world.world->controller().candyLevel, 1);
}

TEST(CandyUnlockRows, ADoubleClickUnlocksOnceAndPaysOnce) {
  CandiesWorld world(1);
  world.Open();
  world.SetBalance(5000.0);
  game::CandiesUnlockObject& next = world.Unlock(1, 2);
  next.IncreaseCandyLevel();
  // 4000 is left after the first click, enough to pay 1000 again, so it is the already unlocked
  // type that stops the second one.
  next.IncreaseCandyLevel();
  EXPECT_DOUBLE_EQ(world.world->currency().count, 4000.0);
  EXPECT_EQ(world.world->controller().candyLevel, 2);
  // The controller and the fabric each keep the level, and an unlock has to raise both.
  EXPECT_EQ(world.world->fabric()._candyLevel, 2);
}

TEST(CandyUnlockRows, NothingUnlocksAtTheLastTypeOrAtABalanceEqualToThePrice) {
  {
    CandiesWorld atLast(3);
    atLast.Open();
    atLast.SetBalance(1e12);
    for (int type = 1; type <= 3; ++type) atLast.Unlock(1, type).IncreaseCandyLevel();
    EXPECT_EQ(atLast.world->fabric()._candyLevel, 3);
    // 1e12 is exact as a double and nothing is spent, so plain equality fits.
    EXPECT_EQ(atLast.world->currency().count, 1e12);
  }
  CandiesWorld equal(1);
  equal.Open();
  equal.SetBalance(1000.0);
  equal.Unlock(1, 2).IncreaseCandyLevel();
  // An unlock needs more than the price: 1000 against 1000 changes neither level nor money,
  // matching the row that is not offered at an equal balance.
  EXPECT_EQ(equal.world->controller().candyLevel, 1);
  EXPECT_EQ(equal.world->currency().count, 1000.0);
}

TEST(CandySlotButtons, BuyOnlyWhatTheBalanceCoversAndRedrawTheRows) {
  CandiesWorld world(2);
  world.world->store().SetString("Slot_Amount_1_1", "100");
  world.Open();
  // One below the price of 100: the call must leave both the slot count and the money as they
  // were.
  world.SetBalance(99.0);
  world.menu->BuySlot();
  EXPECT_EQ(world.world->fabric().GetCandyCount(), 1);
  EXPECT_EQ(world.world->currency().count, 99.0);

  world.SetBalance(150.0);
  world.menu->BuySlot();
  EXPECT_EQ(world.world->fabric().GetCandyCount(), 2);
  EXPECT_DOUBLE_EQ(world.world->currency().count, 50.0);
  // The purchase redraws the rows itself, as there is no step between the call and these checks.
  // The bought slot turns into an upgrade row and the offer moves on to the third.
  EXPECT_EQ(world.rows[1].Shown(), 0);
  EXPECT_EQ(world.rows[2].Shown(), 1);
  // Compares with the price held in the store for the next slot, so the test does not fix the
  // amount.
  EXPECT_EQ(world.rows[2].addSlot->amountText->text(),
            CurrencyManager::CountToStr(game::ReadStoredDouble("Slot_Amount_1_2", 0.0)));

  // Slot 0's upgrade costs 50: affordable once, then the slot is at the unlocked type.
  world.menu->UpgradeSlot(0);
  world.menu->UpgradeSlot(0);
  EXPECT_EQ(world.world->fabric().candyBases[0]->_candyLevel, 2);
  EXPECT_DOUBLE_EQ(world.world->currency().count, 0.0);
  EXPECT_EQ(world.rows[0].upgrade->levelText->text(), "2/2");
}

TEST(CandySlotRows, AnIndexOutsideATableKeepsTheViewAndSaysSoOnce) {
  CandiesWorld world(1);
  world.Open();
  game::CandiesUIObject& views = *world.rows[2].views;
  // One index past the end and one below zero: the locked view stays and the two calls together
  // log one warning.
  views.SetState(7);
  views.SetState(-1);
  EXPECT_EQ(world.rows[2].Shown(), 2);
  game::CandiesUIUpgradeObject& upgrade = *world.rows[0].upgrade;
  // With two pictures left, the calls below ask for one past the end of the list, so the picture
  // set earlier, candy0, has to stay.
  upgrade.candyIcons.resize(2);
  upgrade.SetUpgradeAmount(5.0, 3, 3, 3);
  upgrade.SetUpgradeAmount(5.0, 3, 3, 3);
  EXPECT_EQ(upgrade.candyImage->sprite(), "candy0");
  const auto& log = world.world->test().log();
  // Rows and pictures each warn once under their own words, so one warning does not silence the
  // other.
  EXPECT_EQ(log.Matching(engine::LogLevel::Warning, {"candy row"}).size(), 1u);
  EXPECT_EQ(log.Matching(engine::LogLevel::Warning, {"candy picture"}).size(), 1u);
}

}  // namespace
