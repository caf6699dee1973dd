/*
 * Checks what an upgrade button shows and whether it can be pressed, for each upgrade type, and
 * that buying or a global refresh redraws it. Each test prepares stored values, builds a spinner
 * world from them, adds a button to the running scene and steps once so that the button draws
 * itself. Balance, stored level, filled slots and remote switches together decide the expected
 * price text and state.
 */
#include "game/UI/UpgradeObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/services/Localization.h"
#include "game/UI/UIManager.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using game::UpgradeType;
using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

// The text for a maxed upgrade is deliberately different from the literal "MAX", so the table
// below can tell a localized text (capacity) from a fixed one (add and income).
std::unique_ptr<engine::Localization> English() {
  engine::LocaleTables english{{"en", "English"}, {}};
  english.tables["Table"] = {{"Buttons.AddSpinner", "Add Spinner"},
                             {"Buttons.MergeSpinner", "Merge"},
                             {"Buttons.AddCapacity", "Capacity"},
                             {"Buttons.Income", "Income"},
                             {"Buttons.Max", "Full up"}};
  return std::make_unique<engine::Localization>(std::vector<engine::LocaleTables>{english}, 0);
}

// An upgrade button of one type, made in the running scene.
struct View {
  // Borrowed pointers to components in the world's scene; they must not be used after the world is
  // gone.
  game::UpgradeObject* view;
  engine::Text* name;
  engine::Text* price;
  engine::Button* button;
};

// Wires the button's fields right after adding the component. The caller must step the world
// afterwards, because the first drawing needs those fields and happens in that step.
View MakeView(SpinnerWorld& world, UpgradeType type, bool active = true) {
  engine::Scene& scene = *world.test().engine().scenes().active();
  engine::SceneObject& object = scene.CreateObject("Upgrade");
  object.SetTag(std::string(game::UpgradeObject::kTag));
  View made{nullptr, &object.AddChild("Name").AddComponent<engine::Text>(),
            &object.AddChild("Price").AddComponent<engine::Text>(),
            &object.AddComponent<engine::Button>()};
  made.view = &object.AddComponent<game::UpgradeObject>();
  made.view->type = type;
  made.view->upgradeName = made.name;
  made.view->currencyText = made.price;
  made.view->upgradeButton = made.button;
  // Hiding comes last, so a hidden button is wired exactly like a visible one and differs only in
  // being inactive.
  object.SetActive(active);
  return made;
}

struct Case {
  const char* name;
  UpgradeType type;
  const char* balance;  // every first price is 2
  // Level, filled slots and the capacity switch default to a fresh game, so a row names only what
  // it changes.
  int storedLevel = 0;
  std::vector<int> spinners = {};
  bool biggerCapacitySteps = false;
  // Expected; an empty price text means the money text of the price.
  std::string price = "";
  bool interactable = false;
};

TEST(UpgradeView, ShowsThePriceAndWhetherItCanBeBought) {
  // A balance equal to the price is enough. Being full or having no pair wins over the price: a
  // full row of spinners shows "MAX" whether the balance is 1 or 9, and a merge without a pair
  // shows "-" whether it is 5 or 1. Capacity is full at level 50, or at 27 with bigger steps, and
  // income at 150; the rows one level below each cap are still for sale.
  const std::vector<Case> cases = {
      {"add, price below the balance", UpgradeType::AddSpinner, "3", 0, {}, false, "", true},
      {"add, price equal to the balance", UpgradeType::AddSpinner, "2", 0, {}, false, "", true},
      {"add, price above the balance", UpgradeType::AddSpinner, "1.5", 0, {}, false, "", false},
      {"add, every slot filled", UpgradeType::AddSpinner, "1", 0, {1, 2, 3}, false, "MAX", false},
      {"add, every slot filled and rich",
       UpgradeType::AddSpinner,
       "9",
       0,
       {1, 2, 3},
       false,
       "MAX",
       false},
      {"merge, a pair, affordable", UpgradeType::MergeSpinner, "2", 0, {1, 1}, false, "", true},
      {"merge, a pair, too dear", UpgradeType::MergeSpinner, "1", 0, {1, 1}, false, "", false},
      {"merge, no pair, affordable", UpgradeType::MergeSpinner, "5", 0, {1, 2}, false, "-", false},
      {"merge, no pair, too dear", UpgradeType::MergeSpinner, "1", 0, {}, false, "-", false},
      {"capacity below its cap", UpgradeType::AddCapacity, "5", 49, {}, false, "", true},
      {"capacity at its cap", UpgradeType::AddCapacity, "5", 50, {}, false, "Full up", false},
      {"capacity at the cap of bigger steps",
       UpgradeType::AddCapacity,
       "5",
       27,
       {},
       true,
       "Full up",
       false},
      {"capacity below the cap of bigger steps",
       UpgradeType::AddCapacity,
       "5",
       26,
       {},
       true,
       "",
       true},
      {"income below its cap", UpgradeType::Income, "5", 149, {}, false, "", true},
      {"income at its cap", UpgradeType::Income, "5", 150, {}, false, "MAX", false},
      {"income at its cap, too dear", UpgradeType::Income, "1", 150, {}, false, "MAX", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOptions options;
    // With three slots, the spinners {1, 2, 3} fill every one and contain no equal pair.
    options.slots = 3;
    options.localization = English();
    // Balance, level and switches must be in the options before the world is built, since the
    // options are moved into it.
    options.store->SetString("Currency", c.balance);
    // One price for every type keeps the rows comparable; those at levels 26, 49 and 149 expect
    // the price 2 as well.
    for (auto& entry : options.upgrades) entry.currencyPerLevel = 2.0;
    // The same type name builds the store key of the level and the key of the button's label.
    const std::string type(game::UpgradeTypeName(c.type));
    options.store->SetInt("Upgrade_" + type + "_1", c.storedLevel);
    if (c.biggerCapacitySteps) options.switches = {{"increaseCapacityUpgrade", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    world.Fill(c.spinners);
    View view = MakeView(world, c.type);
    world.Step();  // the view's first frame draws it
    const std::string price = c.price.empty() ? game::CurrencyManager::CountToStr(2.0) : c.price;
    EXPECT_EQ(view.price->text(), price);
    EXPECT_EQ(view.button->interactable(), c.interactable);
    // The label is expected in every row, so a maxed or unaffordable button still keeps its name.
    EXPECT_EQ(view.name->text(),
              world.test().engine().services().localization->GetString("Table", "Buttons." + type));
  }
}

TEST(UpgradeView, AClickBuysAndRedrawsTheButton) {
  WorldOptions options;
  options.store->SetString("Currency", "1.5");
  SpinnerWorld world(std::move(options));
  world.Step();
  View view = MakeView(world, UpgradeType::AddSpinner);
  world.Step();
  // Stops here if the first spinner is not affordable, since the purchase below would then prove
  // nothing.
  ASSERT_TRUE(view.button->interactable());
  // Calls the handler directly and takes no step afterwards, so the new price and state must be
  // drawn within this call.
  view.view->Upgrade();
  EXPECT_EQ(world.Levels()[0], 1);
  // The balance falls from 1.5 to 0.5, so the first spinner cost 1.
  EXPECT_EQ(world.currency().count, 0.5);
  EXPECT_EQ(view.price->text(),
            game::CurrencyManager::CountToStr(
                world.upgrades().GetUpgradeDetail(UpgradeType::AddSpinner).currency));
  EXPECT_FALSE(view.button->interactable()) << "the next spinner costs more than what is left";
}

TEST(UpgradeRefresh, EveryChangeRedrawsTheActiveButtonsOnly) {
  WorldOptions options;
  options.store->SetString("Currency", "0");
  SpinnerWorld world(std::move(options));
  world.Step();
  View shown = MakeView(world, UpgradeType::Income);
  View hidden = MakeView(world, UpgradeType::Income, false);
  world.Step();
  // With a balance of zero the visible button must start out disabled; otherwise the refresh could
  // not be seen to enable it.
  ASSERT_FALSE(shown.button->interactable());
  world.currency().Add(10.0);
  // Puts the hidden button in a known state. The balance now covers the price, so a redraw would
  // enable it and the last check would catch that.
  hidden.button->SetInteractable(false);
  game::UpgradeManager::RefreshEveryting();
  EXPECT_TRUE(shown.button->interactable());
  EXPECT_FALSE(hidden.button->interactable()) << "a hidden button keeps its old state";
}

}  // namespace
