/*
 * Drives the end of a level in the real game scene through the debug page, the way a tester would.
 * The fixture steps the world once, then connects the page to a screen; each test submits a choice
 * there and looks at which named objects the scene shows. Panels and buttons that appear later are
 * looked up only after a wait, since a lookup made too early would return null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/services/DebugPageScreen.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/GameManager.h"
#include "game/devtools/LevelEndDebugPage.h"
#include "game/template/Leaderboard.h"
#include "game/template/LevelManager.h"
#include "game/template/LevelPanelBoxes.h"
#include "game/template/WinPanel.h"
#include "tests/support/world/GameWorld.h"

namespace {

using testing_support::GameWorld;
using testing_support::WorldOptions;

WorldOptions RealScene() {
  WorldOptions options;
  options.gameScene = true;
  return options;
}

// A null result is how the tests tell that something is not on show, so callers that use the
// object need it to be present.
engine::SceneObject* Shown(const std::string& name) {
  return engine::GetScene().FindByName(name);
}

// The level template as game scene 1 carries it, reached through the debug screen's page.
class LevelTemplateScenario : public ::testing::Test {
 public:
  LevelTemplateScenario() : world(RealScene()) {
    world.Step();
    page.SetupScreen(screen);
  }

  // The choice must be in the input before the submit reads it, and the step after it lets the
  // scene act on the outcome.
  void End(const std::string& choice) {
    screen.SetInputText(0, choice);
    screen.Submit(0);
    world.Step();
  }

  // Declared first, so the world exists before the page and the screen and is destroyed after
  // them.
  GameWorld world;
  game::LevelEndDebugPage page;
  engine::DebugPageScreen screen;
};

TEST_F(LevelTemplateScenario, TheSceneHoldsOneLevelManagerAheadOfTheInterfaceManager) {
  // A second one would destroy the object it sits on, with every manager beside it.
  std::vector<game::LevelManager*> managers =
      engine::GetScene().FindObjectsOfType<game::LevelManager>(true);
  // The search includes hidden objects, so an inactive duplicate would be counted too. Stopping
  // here also protects the index below.
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(game::LevelManager::instance.get(), managers[0]);
  EXPECT_NE(game::GameManager::instance.get(), nullptr);
}

TEST_F(LevelTemplateScenario, EveryStartShowsLevelZeroInTheRowOfBoxes) {
  auto* row = Shown("LevelHeaderBoxes")->GetComponent<game::LevelPanelBoxes>();
  ASSERT_NE(row, nullptr);
  std::string numbers;
  // Each number is followed by a space, hence the trailing one in the expected text.
  for (const auto& box : row->levelBoxes) numbers += box->levelText->text() + " ";
  EXPECT_EQ(numbers, "1 2 3 4 5 ");
  EXPECT_EQ(row->levelBoxes[4]->type, game::LevelBoxType::Reward);
  EXPECT_EQ(Shown("LevelHeaderBar"), nullptr);
  EXPECT_EQ(Shown("LevelHeaderText"), nullptr);
}

TEST_F(LevelTemplateScenario, TheRankWinShowsThePopupAndTheNextButtonReloads) {
  End("1");
  EXPECT_EQ(Shown("LevelHeaderBoxes"), nullptr);
  ASSERT_NE(Shown("WinPanel"), nullptr);
  world.Wait(3.0);
  EXPECT_NE(Shown("RankPopupBody"), nullptr);
  int rank = world.store().GetInt(game::Leaderboard::PlayerRankKey, 0);
  // The lowest rank accepted is 921. A rank that was never stored reads as 0 and fails here.
  EXPECT_GE(rank, 1000 - 79);
  EXPECT_LT(rank, 3000);
  world.Click(*Shown("NextButton")->GetComponent<engine::Button>());
  world.Step();
  // The boxes are back, the panel is gone and the finished flag is clear, which together show a
  // new start rather than a panel merely closed.
  EXPECT_NE(Shown("LevelHeaderBoxes"), nullptr);
  EXPECT_EQ(Shown("WinPanel"), nullptr);
  EXPECT_FALSE(game::GameManager::instance->finished);
}

TEST_F(LevelTemplateScenario, TheContinueChargesFiveHundredOnce) {
  // 700 covers one charge of 500 and leaves 200; a balance of -300 would reveal a second charge.
  world.currency().count = 700.0;
  End("3");
  world.Wait(0.6);
  engine::Button* resume = Shown("ContinueButton")->GetComponent<engine::Button>();
  world.Click(*resume);
  EXPECT_DOUBLE_EQ(world.currency().count, 200.0);
  EXPECT_EQ(Shown("ContinueButton"), nullptr);
  // The page refuses a second end in the same scene.
  End("0");
  EXPECT_EQ(Shown("WinPanel"), nullptr);
  EXPECT_FALSE(page.error().empty());
}

}  // namespace
