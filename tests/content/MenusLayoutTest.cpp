/*
 * Opens the menu panels of the real game scene in turn and checks where they lie and what a press
 * would hit, then checks that the UI manager holds the very objects the scene built. GameScene
 * loads the scene with its locales and finds objects by name, closed ones included. HitAtCentreOf
 * runs a raycast without pressing anything, so no button reacts to the hit tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/GameController.h"
#include "tests/support/TestEngine.h"

namespace {

// These and the button names below must match object names in the scene; Named throws on one it
// can't find.
const std::vector<std::string> kPanels{"CandiesPanel", "SlotsPanel",     "ChallengesPanel",
                                       "ShopPanel",    "FactoriesPanel", "TasksPanel",
                                       "SettingsPanel"};
const std::vector<std::string> kMenuButtons{"CandiesButton", "UpgradesButton", "FactoriesButton",
                                            "ShopButton", "TaskOrChaButton"};

// The real game scene, a frame in.
class GameScene {
 public:
  GameScene() {
    engine::Services services;
    services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
    test.emplace(std::move(services));
    content::RegisterScenes(test->engine().scenes());
    test->engine().scenes().LoadNow(content::kGameSceneIndex);
    test->Step(2);
  }

  engine::SceneObject& Named(const std::string& name) {
    engine::SceneObject* found = engine::GetScene().FindByName(name, true);
    if (found == nullptr) throw std::runtime_error("nothing named " + name);
    return *found;
  }

  // What a press at the centre of the named object would hit.
  engine::SceneObject* HitAtCentreOf(const std::string& name) {
    engine::SceneObject& object = Named(name);
    // The layout is in canvas units and the raycast takes screen coordinates, so the centre has to
    // be converted between the two.
    engine::Vec2 centre = engine::RectTransform::CanvasRectOf(object)->center();
    engine::Vec2 screen = engine::Canvas::RootOf(object)->CanvasToScreen(centre);
    engine::Graphic* hit = engine::EventSystem::Raycast(engine::GetScene(), screen);
    // The result is the object of the graphic that was hit, so a child that took the press would
    // be returned in place of its button; null means nothing was hit.
    return hit != nullptr ? &hit->object() : nullptr;
  }

  std::optional<testing_support::TestEngine> test;
};

TEST(MenusLayout, EveryPanelOpensAboveTheBottomMenuWhichStaysPressable) {
  GameScene game;
  for (const std::string& panel : kPanels) {
    SCOPED_TRACE(panel);
    engine::SceneObject& root = game.Named(panel);
    EXPECT_FALSE(root.activeSelf()) << "a panel starts closed";
    root.SetActive(true);
    game.test->Step();
    std::optional<engine::Rect> back = engine::RectTransform::CanvasRectOf(root);
    ASSERT_TRUE(back.has_value());
    // Y grows upwards, so the panel's lower edge has to stay at or above the top of the menu
    // strip.
    EXPECT_GE(back->min.y, content::menu_layout::kMenuTop);
    EXPECT_LE(back->max.y, content::kCanvasSize.y);
    EXPECT_GE(back->min.x, 0.0f);
    EXPECT_LE(back->max.x, content::kCanvasSize.x);
    for (const std::string& button : kMenuButtons) {
      EXPECT_EQ(game.HitAtCentreOf(button), &game.Named(button)) << button;
    }
    // Nothing under the open panel takes a press: the upgrade row is shut off.
    EXPECT_NE(game.HitAtCentreOf("MergeSpinnerButton"), &game.Named("MergeSpinnerButton"));
    // Left open, this panel would still cover the screen while the next one is tested.
    root.SetActive(false);
  }
}

TEST(MenusLayout, TheManagerSwitchesThePanelsTheSceneBuilt) {
  GameScene game;
  game::UIManager& manager = *game::UIManager::instance;
  // Addresses are compared: a field left unset or bound to another object fails.
  EXPECT_EQ(manager.candiesObj.get(), &game.Named("CandiesPanel"));
  EXPECT_EQ(manager.slotsObj.get(), &game.Named("SlotsPanel"));
  EXPECT_EQ(manager.challengesObj.get(), &game.Named("ChallengesPanel"));
  EXPECT_EQ(manager.shopObj.get(), &game.Named("ShopPanel"));
  EXPECT_EQ(manager.factoriesObj.get(), &game.Named("FactoriesPanel"));
  EXPECT_EQ(manager.tasksObj.get(), &game.Named("TasksPanel"));
  EXPECT_EQ(game.Named("CandiesPanel").tag(), "CandiesMenu");
  // The controller's hints are the manager's.
  game::GameController& controller = *game::GameController::instance;
  EXPECT_EQ(manager.upgradeArrow.get(), controller.upgradeArrow.get());
  EXPECT_EQ(manager.blackCandies.get(), controller.blackCandies.get());
  EXPECT_EQ(manager.newTaskObj.get(), controller.newTaskObj.get());
  EXPECT_TRUE(game.Named("ShopButton").activeSelf());
}

}  // namespace
