/*
 * Checks the challenge rows against the sale tables, and the skin choices of the shop by clicking
 * its cards and loading the scene again. RewardsScene writes the store before the first load and
 * sends clicks through the pointer, so a card has to be shown and uncovered to react. Reload keeps
 * the engine and its store and replaces the scene, so a skin seen afterwards is one that outlived
 * the scene. Controller and Named look objects up at each call and so stay usable after a reload.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/ChallengeItem.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/BoxChallenges.h"
#include "game/floor/Fabric.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"
#include "tests/support/RemoteConfigWith.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The real game scene with the shop switched on, pressed through the pointer.
class RewardsScene {
 public:
  RewardsScene() {
    engine::Services services;
    services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
    auto scripted = std::make_unique<ScriptedAds>();
    scripted->finishOnUpdate = true;
    services.ads = std::move(scripted);
    services.remoteConfig = testing_support::RemoteConfigWith({{"shopEnabled", true}});
    test.emplace(std::move(services));
    test->store().SetInt("IsFirstStart", 0);
    content::RegisterScenes(test->engine().scenes());
    test->engine().scenes().LoadNow(content::kGameSceneIndex);
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::GetInput().BeginFrame();
      test->engine().Step(kFrame);
    }
  }

  void Reload() {
    test->engine().scenes().Load(content::kGameSceneIndex);
    Step(2);
  }

  engine::SceneObject& Named(const std::string& name) {
    engine::SceneObject* found = engine::GetScene().FindByName(name, true);
    if (found == nullptr) throw std::runtime_error("no object named " + name);
    return *found;
  }

  // A press and a release on the object's centre.
  void Click(const std::string& name) {
    engine::SceneObject& target = Named(name);
    const engine::Vec2 centre = engine::RectTransform::CanvasRectOf(target)->center();
    const engine::Vec2 screen = engine::Canvas::RootOf(target)->CanvasToScreen(centre);
    engine::Input& input = engine::GetInput();
    // BeginFrame opens a new input frame before the press and again before the release, so the
    // engine sees them in two separate frames.
    input.BeginFrame();
    input.SetPointerPosition(screen);
    input.PressMouseButton(0);
    test->engine().Step(kFrame);
    input.BeginFrame();
    input.ReleaseMouseButton(0);
    test->engine().Step(kFrame);
  }

  game::GameController& Controller() { return *game::GameController::instance; }

  // The character skin each filled slot shows.
  std::vector<int> ShownSkins() {
    // Holds one entry per active skin child, so a spinner showing two skins at once would lengthen
    // the list; with three spinners on skin 4 it is 4, 4, 4.
    std::vector<int> shown;
    for (const auto& slot : Controller().spinnerPlaces) {
      const game::Spinner* unit = slot->GetSpinner();
      if (!slot->IsFilled() || unit == nullptr) continue;
      const auto& skins = unit->character->children();
      for (std::size_t i = 0; i < skins.size(); ++i) {
        if (skins[i]->activeSelf()) shown.push_back(static_cast<int>(i));
      }
    }
    return shown;
  }

  std::optional<testing_support::TestEngine> test;
};

TEST(ChallengesPanel, HasARowPerChallengeWithTheSaleTablesTargets) {
  RewardsScene world;
  std::map<int, std::pair<int, bool>> expected;
  using game::BoxChallenges;
  for (std::size_t p = 0; p < BoxChallenges::kCount; ++p) {
    // Each position in the tables stands for two challenges, one for a plain box and one for a
    // full one, told apart by the flag.
    expected[BoxChallenges::BoxChallengeIds[p]] = {BoxChallenges::BoxChallengeCounts[p], false};
    expected[BoxChallenges::FullBoxChallengeIds[p]] = {BoxChallenges::FullBoxChallengeCounts[p],
                                                       true};
  }
  std::map<int, std::pair<int, bool>> rows;
  engine::SceneObject& panel = world.Named("ChallengesPanel");
  for (game::ChallengeItem* row : panel.GetComponentsInChildren<game::ChallengeItem>(true)) {
    // A repeated id makes emplace return false, which the map comparison below would not show.
    EXPECT_TRUE(rows.emplace(row->challengeID, std::pair{row->count, row->lookingFull}).second)
        << "challenge " << row->challengeID << " has one row";
  }
  EXPECT_EQ(rows, expected);
  // Two empty maps would also be equal, so the size is pinned as well.
  ASSERT_EQ(rows.size(), 18u);
}

TEST(ShopPanel, AChosenSkinShowsOnEverySpinnerAndTheBladeAndSurvivesAReload) {
  RewardsScene world;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(world.Controller().AddSpinner(1 + i));
  // The panel starts closed, so it is opened here and given a frame before its cards are clicked.
  world.Named("ShopPanel").SetActive(true);
  world.Step();
  world.Click("CharSkinCard 4");
  EXPECT_EQ(world.ShownSkins(), (std::vector<int>{4, 4, 4}));
  world.Click("ShopBladesTab");
  world.Click("BladeSkinCard 2");
  game::Fabric& line = *world.Controller().fabric;
  EXPECT_TRUE(line.blades[2]->activeSelf());
  EXPECT_FALSE(line.blades[0]->activeSelf());

  world.Reload();
  EXPECT_EQ(world.ShownSkins(), (std::vector<int>{4, 4, 4}));
  // Read through the controller again because the line reference above belongs to the scene before
  // the reload.
  EXPECT_TRUE(world.Controller().fabric->blades[2]->activeSelf());
  world.Named("ShopPanel").SetActive(true);
  world.Step();
  EXPECT_TRUE(world.Named("ShopSkins").activeSelf()) << "the shop opens on the characters";
}

}  // namespace
