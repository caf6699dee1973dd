#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawListBuilder.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/world/GameWorld.h"

namespace {

using testing_support::GameWorld;
using testing_support::WorldOptions;

struct Drawn {
  std::size_t commands;
  std::vector<std::size_t> bladeShapes;  // the shapes of each blade model
  std::vector<bool> bladeShown;
};

// The first frame of the game scene with "BladeSkinID" stored as `id`.
Drawn FirstFrameWithBlade(int id) {
  WorldOptions options;
  options.gameScene = true;
  options.store->SetInt("BladeSkinID", id);
  GameWorld world(std::move(options));
  world.Step();
  Drawn drawn;
  drawn.commands =
      engine::DrawListBuilder::Build(world.scene(), {1080.0f, 2340.0f}).commands.size();
  for (const auto& blade : world.fabric().blades) {
    drawn.bladeShapes.push_back(blade->GetComponentsInChildren<engine::ShapeRenderer>(true).size());
    drawn.bladeShown.push_back(blade->activeSelf());
  }
  return drawn;
}

TEST(StoredBladeSkin, TheStartDrawsTheStoredBladeInsteadOfTheFirst) {
  Drawn first = FirstFrameWithBlade(0);
  Drawn third = FirstFrameWithBlade(2);
  ASSERT_EQ(third.bladeShown.size(), 3u);
  EXPECT_EQ(third.bladeShown, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(first.bladeShown, (std::vector<bool>{true, false, false}));
  // The draw list holds the third blade's shapes in place of the first one's.
  EXPECT_EQ(third.commands + first.bladeShapes[0], first.commands + third.bladeShapes[2]);
}

}  // namespace
