/*
 * Runs a table of stored steps and balances through one button component. A case loads a new map 2
 * world, fills the store before the scene is built, attaches the component to an inactive object,
 * and compares the controller's amount and the view after two frames.
 */
#include "game/UI/CombineUpgradeButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/core/Managers/MapWorld.h"

namespace {

using game::CurrencyManager;

struct ButtonCase {
  const char* name;
  int state;
  double balance;
  bool shown;
  bool pressable;
};

TEST(CombineUpgradeButtonView, ShowsTheStepsPricePressableUpToTheBalanceAndGoesWhenDone) {
  // Step 1 adds the second slot, which costs 8.
  const std::vector<ButtonCase> cases{
      {"poor", 1, 7.0, true, false},
      {"exactly the price", 1, 8.0, true, true},
      {"rich", 1, 9.0, true, true},
      {"done", 8, 1e9, false, false},
  };
  for (const ButtonCase& c : cases) {
    game::CombineUpgradeButton* view = nullptr;
    MapWorld world(
        {.mapID = 2, .maxMapID = 2, .balance = c.balance, .switches = {{"combineUpgrade", true}}},
        [&](engine::Store& store) {
          store.SetInt("CombineUpgradeState_2", c.state);
          store.SetString("Slot_Amount_2_1", "8");
        },
        [&](game::GameController& controller) {
          engine::SceneObject& object = controller.object().scene().CreateObject("Combine");
          // Starting inactive means a visible object later must have been switched on by the game
          // code.
          object.SetActive(false);
          controller.combineUpgradeButton = &object;
          view = &object.AddComponent<game::CombineUpgradeButton>();
          view->button = &object.AddComponent<engine::Button>();
          view->amountText = &object.AddChild("Amount").AddComponent<engine::Text>();
        });
    world.Step(2);
    // At state 1 the amount comes from the stored "8". At state 8 it is 0, so even a balance of
    // 1e9 brings no button back.
    EXPECT_EQ(world.controller().combineUpgradeAmount, c.state == 1 ? 8.0 : 0.0) << c.name;
    EXPECT_EQ(view->object().activeSelf(), c.shown) << c.name;
    if (!c.shown) continue;
    EXPECT_EQ(view->amountText->text(), CurrencyManager::CountToStr(8.0)) << c.name;
    EXPECT_EQ(view->button->interactable(), c.pressable) << c.name;
    // The combined button takes the place of the candies and upgrades buttons.
    EXPECT_FALSE(world.candiesButton->activeSelf()) << c.name;
    EXPECT_FALSE(world.upgradesButton->activeSelf()) << c.name;
  }
}

}  // namespace
