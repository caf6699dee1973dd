#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/floor/LineWorld.h"

namespace {

using line_test::LineOptions;
using line_test::LineWorld;

// The one division of the cut period by the tap and wind boosts: the cut clamps it at 0.055 s,
// the power bar aims at it unclamped.
TEST(CutPeriod, TapAndWindDivideThePeriodOnceForTheCutAndThePowerBar) {
  struct Case {
    float base;
    bool tap;
    bool wind;
    int windLevel;
    float period;
  };
  const std::vector<Case> cases{
      {1.5f, false, false, 3, 1.5f}, {1.5f, true, false, 0, 1.0f},   {1.2f, false, true, 2, 0.4f},
      {1.5f, true, true, 1, 0.5f},   {0.09f, true, true, 4, 0.012f}, {0.2f, false, true, 4, 0.04f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " tap " << c.tap << " wind " << c.windLevel);
    LineOptions options;
    options.store->SetFloat("CutTimerBase_1", c.base);
    LineWorld world(std::move(options));
    world.Step();
    game::Fabric& line = world.fabric();
    world.controller().windBoost = c.wind;
    world.controller().windBoostLevel = c.windLevel;
    world.Step();           // the controller hands the wind to the line
    line.tapBoost = c.tap;  // the taps of the frame's player, which the next frame recounts
    EXPECT_NEAR(line.BoostedCutPeriod(), c.period, 1e-6f);
    if (c.tap) continue;
    ASSERT_TRUE(world.StepToNextCut());
    EXPECT_FLOAT_EQ(line._cutTimer, std::max(c.period, game::Fabric::kMinCutTimer));
  }
}

}  // namespace
