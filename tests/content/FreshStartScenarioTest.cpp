/*
 * Plays a fresh install from the starting gift through each upgrade and then reloads the scene to
 * see what was kept. Purchases go through the actual buttons, and between them the world runs
 * until the next button can be pressed, so the line has to earn the money itself. The steps form
 * one chain: each depends on the balance and the spinners left by the one before. Time limits turn
 * a stalled economy into a failure instead of an endless run.
 */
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
#include "tests/support/world/GameWorld.h"

namespace {

using game::UpgradeType;

// Widening the float gives a double slightly different from the literal 0.65, and the balance is
// compared exactly, so the constant takes the same route.
constexpr double kFirstStartGift = static_cast<double>(0.65f);

// The real game scene of a fresh install, played through its buttons.
class GameSceneWorld : public testing_support::GameWorld {
 public:
  GameSceneWorld() : GameWorld(Options()) {}

  // Looks the button up in the current scene on each call, so it still finds the right one after a
  // reload. A missing button throws, which ends the test with a clear message.
  game::UpgradeObject& Button(UpgradeType type) {
    for (engine::SceneObject* object : scene().FindAllByTag(game::UpgradeObject::kTag)) {
      auto* view = object->GetComponent<game::UpgradeObject>();
      if (view != nullptr && view->type == type) return *view;
    }
    throw std::runtime_error("no upgrade button of that type");
  }

  bool Pressable(UpgradeType type) { return Button(type).upgradeButton->IsClickable(); }
  void Click(UpgradeType type) { GameWorld::Click(*Button(type).upgradeButton); }

  game::GameController& Controller() { return controller(); }
  game::Fabric& Line() { return fabric(); }
  double Balance() { return currency().count; }

 private:
  // Static because it runs to produce the base class's argument, before this object's own part
  // exists.
  static testing_support::WorldOptions Options() {
    testing_support::WorldOptions options;
    options.gameScene = true;
    options.firstStart = true;
    return options;
  }
};

TEST(FreshStart, TheFirstLoopPlaysThroughAndComesBackAfterAReload) {
  GameSceneWorld world;
  world.Step();
  ASSERT_EQ(world.Balance(), kFirstStartGift);
  EXPECT_FALSE(world.Line().started) << "the line waits for the first spinner";
  EXPECT_TRUE(world.Controller().spinnerArrow->activeSelf());
  world.Step();
  ASSERT_TRUE(world.Pressable(UpgradeType::AddSpinner)) << "the gift buys the first spinner";
  // With no spinner bought there is nothing to merge, and the caption shows a dash in place of a
  // price.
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
  // The condition is never true, so this simply plays 1.1 seconds for the merge to finish. The two
  // level 1 spinners then leave a level 2 in the first place and an empty second place.
  world.PlayUntil([] { return false; }, 1.1);
  EXPECT_EQ(world.Levels()[0], 2) << "the merge completes";
  EXPECT_EQ(world.Levels()[1], 0);

  // Read before the wait, so that the check below measures the purchase against the limit in force
  // until then.
  const int partLimit = world.Line()._partLimit;
  ASSERT_TRUE(world.PlayUntil([&] { return world.Pressable(UpgradeType::AddCapacity); }, 240.0));
  world.Click(UpgradeType::AddCapacity);
  EXPECT_EQ(world.Line()._partLimit, partLimit + 4);

  const double partValue = world.Line().candyPartValue;
  ASSERT_TRUE(world.PlayUntil([&] { return world.Pressable(UpgradeType::Income); }, 240.0));
  world.Click(UpgradeType::Income);
  // One income purchase adds a twentieth: a part worth 1.0 would become 1.05. The comparison is
  // exact, so the sum is written as a division by 20; multiplying by 1.05 could round differently.
  EXPECT_EQ(world.Line().candyPartValue, partValue + partValue / 20.0);

  // Copies are taken before the reload, so the values compared afterwards do not depend on objects
  // of the old scene.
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
