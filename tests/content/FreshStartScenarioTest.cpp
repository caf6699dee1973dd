#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UpgradeObject.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/Fabric.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace {

using game::UpgradeType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFirstStartGift = static_cast<double>(0.65f);

// The real game scene on a phone-shaped screen, played through its buttons.
class GameSceneWorld {
 public:
  GameSceneWorld() {
    engine::Services services;
    services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
    auto scripted = std::make_unique<ScriptedAds>();
    // Interstitials and videos end on the next frame, as a player would skip them.
    scripted->finishOnUpdate = true;
    services.ads = std::move(scripted);
    test.emplace(std::move(services));
    content::RegisterScenes(test->engine().scenes());
    test->engine().scenes().LoadNow(content::kGameSceneIndex);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::GetInput().BeginFrame();
      test->engine().Step(kFrame);
    }
  }

  // Plays on until `done` holds; false when `seconds` pass first.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  void Reload() {
    test->engine().scenes().Load(content::kGameSceneIndex);
    Step(2);  // the load ends the first frame, the new scene's first frame follows
  }

  game::UpgradeObject& Button(UpgradeType type) {
    for (engine::SceneObject* object : Scene().FindAllByTag(game::UpgradeObject::kTag)) {
      auto* view = object->GetComponent<game::UpgradeObject>();
      if (view != nullptr && view->type == type) return *view;
    }
    throw std::runtime_error("no upgrade button of that type");
  }

  bool Pressable(UpgradeType type) { return Button(type).upgradeButton->IsClickable(); }

  // A press and a release on the button's centre.
  void Click(UpgradeType type) {
    engine::SceneObject& face = Button(type).upgradeButton->object();
    const engine::Vec2 centre = engine::RectTransform::CanvasRectOf(face)->center();
    const engine::Vec2 screen = engine::Canvas::RootOf(face)->CanvasToScreen(centre);
    engine::Input& input = engine::GetInput();
    input.BeginFrame();
    input.SetPointerPosition(screen);
    input.PressMouseButton(0);
    test->engine().Step(kFrame);
    input.BeginFrame();
    input.ReleaseMouseButton(0);
    test->engine().Step(kFrame);
  }

  engine::Scene& Scene() { return *test->engine().scenes().active(); }
  game::GameController& Controller() { return *game::GameController::instance; }
  game::Fabric& Line() { return *Controller().fabric; }
  double Balance() { return game::CurrencyManager::instance->count; }
  std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& slot : Controller().spinnerPlaces) {
      const game::Spinner* unit = slot->GetSpinner();
      levels.push_back(slot->IsFilled() && unit != nullptr ? unit->level : 0);
    }
    return levels;
  }

  std::optional<testing_support::TestEngine> test;
};

TEST(FreshStart, TheFirstLoopPlaysThroughAndComesBackAfterAReload) {
  GameSceneWorld world;
  world.Step();
  ASSERT_EQ(world.Balance(), kFirstStartGift);
  EXPECT_FALSE(world.Line().started) << "the line waits for the first spinner";
  EXPECT_TRUE(world.Controller().spinnerArrow->activeSelf());
  world.Step();
  ASSERT_TRUE(world.Pressable(UpgradeType::AddSpinner)) << "the gift buys the first spinner";
  EXPECT_FALSE(world.Pressable(UpgradeType::MergeSpinner));
  EXPECT_EQ(world.Button(UpgradeType::MergeSpinner).currencyText->text(), "-");

  world.Click(UpgradeType::AddSpinner);
  EXPECT_TRUE(world.Line().started);
  EXPECT_FALSE(world.Controller().spinnerArrow->activeSelf());
  EXPECT_EQ(world.Levels()[0], 1);
  EXPECT_LT(world.Balance(), kFirstStartGift);

  const double afterFirstBuy = world.Balance();
  ASSERT_TRUE(world.PlayUntil([&] { return world.Line().boxCount > 0; }, 60.0)) << "a box sells";
  EXPECT_GT(world.Balance(), afterFirstBuy);

  ASSERT_TRUE(world.PlayUntil([&] { return world.Pressable(UpgradeType::AddSpinner); }, 120.0));
  world.Click(UpgradeType::AddSpinner);
  EXPECT_EQ(world.Levels()[1], 1);

  ASSERT_TRUE(world.PlayUntil([&] { return world.Pressable(UpgradeType::MergeSpinner); }, 120.0));
  world.Click(UpgradeType::MergeSpinner);
  world.PlayUntil([] { return false; }, 1.1);
  EXPECT_EQ(world.Levels()[0], 2) << "the merge completes";
  EXPECT_EQ(world.Levels()[1], 0);

  const int partLimit = world.Line()._partLimit;
  ASSERT_TRUE(world.PlayUntil([&] { return world.Pressable(UpgradeType::AddCapacity); }, 240.0));
  world.Click(UpgradeType::AddCapacity);
  EXPECT_EQ(world.Line()._partLimit, partLimit + 4);

  const double partValue = world.Line().candyPartValue;
  ASSERT_TRUE(world.PlayUntil([&] { return world.Pressable(UpgradeType::Income); }, 240.0));
  world.Click(UpgradeType::Income);
  EXPECT_EQ(world.Line().candyPartValue, partValue + partValue / 20.0);

  const std::vector<int> levels = world.Levels();
  const int limit = world.Line()._partLimit;
  const double value = world.Line().candyPartValue;
  const float period = world.Line().cutTimerBase;
  world.Reload();
  EXPECT_EQ(world.Controller().firstStart, 0);
  EXPECT_EQ(world.Levels(), levels);
  EXPECT_EQ(world.Line()._partLimit, limit);
  EXPECT_EQ(world.Line().candyPartValue, value);
  EXPECT_EQ(world.Line().cutTimerBase, period);
  EXPECT_TRUE(world.Line().started) << "a later start runs the line at once";
}

}  // namespace
