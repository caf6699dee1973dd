/*
 * Checks the twelve rows of the factory panel: their state, text, colours and what opening one
 * does. FactoryPanel stores incomes and a price, loads a MapWorld whose scene callback builds the
 * rows under an inactive panel, then fills the palette and activates the panel. From there a row's
 * look follows from its id, the current map, the highest opened map and the balance. The tests
 * read the rows through small accessors, and the last one calls Open() and follows the scene
 * reload.
 */
#include "game/UI/FactoryUIItem.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/text/NumberText.h"
#include "engine/ui/Image.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/StoredValues.h"
#include "tests/game/core/Managers/MapWorld.h"

namespace {

using game::CurrencyManager;
using game::FactoryRowState;
using game::FactoryUIItem;

constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kBlack{0.1f, 0.1f, 0.1f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kMega{0.9f, 0.5f, 0.1f, 1.0f};
constexpr engine::Color kSuper{0.8f, 0.1f, 0.8f, 1.0f};
constexpr engine::Color kUltra{0.9f, 0.8f, 0.1f, 1.0f};

// The twelve rows in a panel that opens after the palette is set, with the opened maps'
// incomes and the next map's price stored.
class FactoryPanel {
 public:
  FactoryPanel(int mapID, int maxMapID, double balance)
      : world(
            {.mapID = mapID, .maxMapID = maxMapID, .balance = balance},
            [maxMapID](engine::Store& store) {
              // Incomes are 10 times the map number, so a row that showed another map's income
              // would be caught.
              for (int map = 1; map <= maxMapID; ++map) {
                store.SetString(game::StrWithMapID("IncomeValue", map),
                                engine::FormatG17(10.0 * map));
              }
              // Only the map after the highest opened one gets a price. With twelve maps open this
              // is key 13, which belongs to no row.
              store.SetString(game::StrWithMapID("Map_Unlock", maxMapID + 1),
                              engine::FormatG17(5000.0));
            },
            [this](game::GameController& controller) { BuildRows(controller); }) {
    world.Step();
    // The palette is filled while the rows are still inactive. Activating the panel first would
    // let them take their colours before the test's values are in place.
    game::ColorPicker& palette = *game::ColorPicker::instance;
    palette.factoryBlue = kBlue;
    palette.factoryGreen = kGreen;
    palette.factoryBlack = kBlack;
    palette.candyNewUIgrey = kGrey;
    palette.factoryMega = kMega;
    palette.factorySuper = kSuper;
    palette.factoryUltraMega = kUltra;
    panel->SetActive(true);
    world.Step();
  }

  // Ids run from 1 to 12 and the array from 0, so an id outside that range would read past the
  // array.
  FactoryUIItem& row(int id) { return *rows[id - 1]; }
  engine::Text& name(int id) { return *row(id).factoryName; }
  engine::Text& amount(int id) { return *row(id).amountText; }
  engine::Color back(int id) { return row(id).bg->color(); }
  engine::Button& button(int id) { return *row(id).button; }

  // Set by every load of the scene, so declared before the world that loads it.
  engine::SceneObject* panel = nullptr;
  // Members are initialised in declaration order and the world's constructor already runs
  // BuildRows. Declared after the world, this array would be reset by its own initialiser and lose
  // the row pointers.
  std::array<FactoryUIItem*, 12> rows{};
  MapWorld world;

 private:
  void BuildRows(game::GameController& controller) {
    panel = &controller.object().scene().CreateObject("FactoriesPanel");
    panel->SetActive(false);
    for (int id = 1; id <= 12; ++id) {
      engine::SceneObject& object = panel->AddChild("Factory" + std::to_string(id));
      auto& row = object.AddComponent<FactoryUIItem>();
      // The id and the references are set while the panel is inactive, so a row is complete before
      // it is first shown.
      row.id = id;
      row.bg = &object.AddComponent<engine::Image>();
      row.button = &object.AddComponent<engine::Button>();
      row.factoryName = &object.AddChild("Name").AddComponent<engine::Text>();
      row.amountText = &object.AddChild("Amount").AddComponent<engine::Text>();
      rows[id - 1] = &row;
    }
  }
};

std::string Income(int map) {
  return CurrencyManager::CountToStr(10.0 * map) + "/s";
}

TEST(FactoryRows, EachRowShowsItsStateNameAndColours) {
  // Map 2 is current and map 4 the highest opened, so rows up to 4 are owned, row 5 is next and
  // the rest are locked. The balance is 0, which shows that Unlockable depends on the order of the
  // maps and not on money.
  FactoryPanel factories(2, 4, 0.0);
  struct Case {
    int id;
    FactoryRowState state;
    std::string name;
    std::string amount;
    engine::Color back;
    bool enabled;
  };
  const std::string locked = "Factories.Locked";
  // Rows 5, 10 and 12 have names of their own. Rows 10 and 12 keep name and colour even while
  // locked, but row 5 is green here because being next comes before its special colour.
  const std::vector<Case> cases{
      {1, FactoryRowState::Owned, "Factories.Factory 1", Income(1), kBlue, true},
      {2, FactoryRowState::Owned, "> Factories.Factory 2", Income(2), kBlue, true},
      {4, FactoryRowState::Owned, "Factories.Factory 4", Income(4), kBlue, true},
      {5, FactoryRowState::Unlockable, "Factories.MegaFactory",
       "Factories.Unlock " + CurrencyManager::CountToStr(5000.0), kGreen, true},
      {6, FactoryRowState::Locked, locked, "", kBlack, false},
      {9, FactoryRowState::Locked, locked, "", kBlack, false},
      {10, FactoryRowState::Locked, "Factories.SuperFactory", "", kSuper, false},
      {11, FactoryRowState::Locked, locked, "", kBlack, false},
      {12, FactoryRowState::Locked, "Factories.UltraMegaFactory", "", kUltra, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(factories.row(c.id).state, c.state) << c.id;
    EXPECT_EQ(factories.name(c.id).text(), c.name) << c.id;
    EXPECT_EQ(factories.amount(c.id).text(), c.amount) << c.id;
    EXPECT_EQ(factories.back(c.id), c.back) << c.id;
    EXPECT_EQ(factories.button(c.id).enabled(), c.enabled) << c.id;
  }
  EXPECT_TRUE(factories.button(1).interactable());
  // The current map's row stays enabled and is only not interactable, whereas locked rows have the
  // button component disabled.
  EXPECT_FALSE(factories.button(2).interactable());
  EXPECT_EQ(factories.name(6).color(), kGrey);
  EXPECT_EQ(factories.amount(6).color(), kGrey);
  // A locked special row has white text on its own colour, unlike the grey text of an ordinary
  // locked row.
  EXPECT_EQ(factories.name(10).color(), engine::Color::White());
}

TEST(FactoryRows, TheSpecialMapsTakeTheCurrentMarkWithoutABlank) {
  struct Case {
    int mapID;
    std::string name;
  };
  for (const Case& c : std::vector<Case>{{5, ">Factories.MegaFactory"},
                                         {10, ">Factories.SuperFactory"},
                                         {12, ">Factories.UltraMegaFactory"}}) {
    FactoryPanel factories(c.mapID, 12, 0.0);
    EXPECT_EQ(factories.name(c.mapID).text(), c.name);
    EXPECT_FALSE(factories.button(c.mapID).interactable());
  }
}

TEST(FactoryRows, WithTwelveMapsOpenNoRowIsUnlockable) {
  // The balance exceeds the stored price by far, so a row wrongly treated as next could not hide
  // behind a lack of money.
  FactoryPanel factories(1, 12, 1e300);
  for (int id = 1; id <= 12; ++id) EXPECT_EQ(factories.row(id).state, FactoryRowState::Owned);
}

TEST(FactoryRows, TheNextMapIsPressableFromABalanceEqualToItsPrice) {
  struct Case {
    double balance;
    bool pressable;
  };
  for (const Case& c : std::vector<Case>{{4999.0, false}, {5000.0, true}}) {
    // With only map 1 open, row 2 is the next one and costs 5000; a balance of 4999 is one short.
    FactoryPanel factories(1, 1, c.balance);
    EXPECT_EQ(factories.button(2).interactable(), c.pressable) << c.balance;
  }
}

TEST(FactoryRows, ARowsClickSwitchesOpensOrDoesNothingByItsState) {
  struct Case {
    int id;
    int expectedMap;  // 0: nothing reloads
    int expectedMaxMap;
  };
  // With map 3 the highest, row 1 is owned and only switches. Row 4 is next, its price of 5000 is
  // covered, and opening it raises the highest map to 4. Row 5 is locked and leaves map 2 and
  // maximum 3 as they were.
  for (const Case& c : std::vector<Case>{{1, 1, 3}, {4, 4, 4}, {5, 0, 3}}) {
    FactoryPanel factories(2, 3, 1e6);
    // Open() is called directly and not through the button, so the row's own check of its state is
    // what gets tested.
    factories.row(c.id).Open();
    // This has to be read before the step, which carries out the reload. Afterwards controller()
    // is asked again, since the old scene's objects are replaced.
    EXPECT_EQ(factories.world.ReloadPending(), c.expectedMap != 0) << c.id;
    factories.world.Step();
    EXPECT_EQ(factories.world.controller().mapID, c.expectedMap != 0 ? c.expectedMap : 2) << c.id;
    EXPECT_EQ(factories.world.controller().maxMapID, c.expectedMaxMap) << c.id;
  }
}

}  // namespace
