/*
 * Opens the menus of the real game scene by clicking their buttons and checks which panels show
 * and which map the store names. RichMapOne puts the candy level and a large balance in the store
 * before the world is built, and Named finds objects whether shown or not. A click is followed by
 * at least one frame before its effect is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/NumberText.h"
#include "engine/ui/Button.h"
#include "tests/support/world/GameWorld.h"

namespace {

using testing_support::GameWorld;
using testing_support::WorldOptions;

// The real game scene on a later start of map 1 at `candyLevel`, rich enough for every goal.
std::unique_ptr<GameWorld> RichMapOne(int candyLevel) {
  WorldOptions options;
  options.gameScene = true;
  options.store->SetInt("CandyLevel_1", candyLevel);
  // The balance is kept as text; 17 significant digits bring a double back unchanged.
  options.store->SetString("Currency", engine::FormatG17(1e12));
  auto world = std::make_unique<GameWorld>(std::move(options));
  world->Step(2);
  return world;
}

engine::SceneObject& Named(GameWorld& world, const std::string& name) {
  engine::SceneObject* object = world.scene().FindByName(name, true);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

TEST(MapsScenario, TheProgressPanelsChangeButtonsOpenTheirMenuPanels) {
  struct Case {
    int candyLevel;
    const char* button;
    const char* panel;
  };
  for (const Case& c : std::vector<Case>{{1, "ChangeCandyButton", "CandiesPanel"},
                                         {3, "ChangeMapButton", "FactoriesPanel"}}) {
    // Which button shows depends on the candy level stored before the scene loads, so each case
    // needs a world of its own.
    auto world = RichMapOne(c.candyLevel);
    engine::SceneObject& button = Named(*world, c.button);
    ASSERT_TRUE(button.ActiveInHierarchy()) << c.button;
    EXPECT_FALSE(Named(*world, c.panel).activeSelf());
    world->Click(*button.GetComponent<engine::Button>());
    world->Step();
    EXPECT_TRUE(Named(*world, c.panel).activeSelf()) << c.button;
  }
}

TEST(MapsScenario, TheFactoriesPanelListsTheTwelveMapsAndOpensTheNext) {
  auto world = RichMapOne(1);
  world->Click(*Named(*world, "FactoriesButton").GetComponent<engine::Button>());
  world->Step();
  for (int id = 1; id <= 12; ++id) {
    EXPECT_TRUE(Named(*world, "Factory" + std::to_string(id)).ActiveInHierarchy()) << id;
  }
  world->Click(*Named(*world, "Factory2").GetComponent<engine::Button>());
  world->Step(2);
  // A key that was never written reads 0 and fails here.
  EXPECT_EQ(world->store().GetInt("MaxMapID", 0), 2);
  EXPECT_EQ(world->store().GetInt("MapID", 0), 2);
}

}  // namespace
