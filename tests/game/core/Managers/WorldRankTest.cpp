/*
 * Checks how a stored world rank falls with time and how a label prints it. A test puts
 * "WorldRank" in the store of a MapWorld, scripts the values its random source hands out and moves
 * time on in seconds; the controller loads the rank, lowers it and writes it back. The random
 * source also records the ranges it was asked for, which shows the band that was used and not just
 * the resulting number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "game/UI/WorldRankItem.h"
#include "tests/game/core/Managers/MapWorld.h"

namespace {

// A later start whose stored rank is `rank`, one step of the rank 1 s in.
struct RankCase {
  const char* name;
  float rank;
  std::optional<int> wholeDraw;
  std::optional<float> fractionDraw;
  // The bounds in the order they are asked for, which may run downwards as in 0.7 to 0.1. Left
  // empty, it means that no draw of this kind may happen.
  std::optional<std::pair<int, int>> wholeRange;
  std::optional<std::pair<float, float>> fractionRange;
  // Worked out in float so that it rounds as the rank does. Floats near 7.9e9 lie 512 apart, so
  // 7888126464 - 6000000 becomes 7882126336 and not 7882126464.
  float expected;
};

// A rank exactly on a limit belongs to the band below it: 1e9 draws from 450000 to 600000, while
// 1000000064, the next float up, draws from 2700000 to 3500000. A rank between 0 and 1 is lifted
// to 1 without a draw, and zero or a negative rank stays as it is.
TEST(WorldRank, EachBandFallsByItsOwnDraw) {
  const std::vector<RankCase> cases{
      {"start", 7888126464.0f, 6000000, {}, {{5700000, 6500000}}, {}, 7888126464.0f - 6e6f},
      {"4e9", 4e9f, 3000000, {}, {{2700000, 3500000}}, {}, 4e9f - 3e6f},
      {"just above 1e9",
       1000000064.0f,
       3499999,
       {},
       {{2700000, 3500000}},
       {},
       1000000064.0f - 3499999.0f},
      {"1e9", 1e9f, 500000, {}, {{450000, 600000}}, {}, 1e9f - 500000.0f},
      {"1e6", 1e6f, 300, {}, {{250, 450}}, {}, 1e6f - 300.0f},
      {"1000.5", 1000.5f, 449, {}, {{250, 450}}, {}, 1000.5f - 449.0f},
      {"1000", 1000.0f, {}, 0.5f, {}, {{0.7f, 0.1f}}, 999.5f},
      {"13.5", 13.5f, {}, 0.1f, {}, {{0.7f, 0.1f}}, 13.5f - 0.1f},
      {"13", 13.0f, {}, 0.001f, {}, {{0.0005f, 0.0015f}}, 13.0f - 0.001f},
      {"just above 1 steps below it",
       1.001f,
       {},
       0.0015f,
       {},
       {{0.0005f, 0.0015f}},
       1.001f - 0.0015f},
      {"1", 1.0f, {}, {}, {}, {}, 1.0f},
      {"below 1", 0.4995f, {}, {}, {}, {}, 1.0f},
      {"0", 0.0f, {}, {}, {}, {}, 0.0f},
      {"negative", -3.0f, {}, {}, {}, {}, -3.0f},
  };
  for (const RankCase& c : cases) {
    MapWorld world({}, [&](engine::Store& store) { store.SetFloat("WorldRank", c.rank); });
    if (c.wholeDraw) world.random->ints = {*c.wholeDraw};
    if (c.fractionDraw) world.random->floats = {*c.fractionDraw};
    world.Step();
    EXPECT_EQ(world.controller().richestCount, c.rank) << c.name;
    // Long enough for the first fall at 1 s, with a little slack for summed frame times, and too
    // short for the second one.
    world.StepSeconds(1.05);
    EXPECT_EQ(world.controller().richestCount, c.expected) << c.name;
    EXPECT_EQ(world.store().GetFloat("WorldRank", 0.0f), c.expected) << c.name;
    std::vector<std::pair<int, int>> wholeRanges;
    if (c.wholeRange) wholeRanges.push_back(*c.wholeRange);
    std::vector<std::pair<float, float>> fractionRanges;
    if (c.fractionRange) fractionRanges.push_back(*c.fractionRange);
    // Comparing whole lists also catches a surplus draw, or a draw of the wrong kind, that left
    // the rank unchanged.
    EXPECT_EQ(world.random->intRanges, wholeRanges) << c.name;
    EXPECT_EQ(world.random->floatRanges, fractionRanges) << c.name;
  }
}

// The first fall takes 1.001 to 0.9995, below 1. The rank is still there at 3.95 s and is 1 at
// 4.15 s, which places the second step about 3 s after the first.
TEST(WorldRank, StepsAboutEveryThreeSecondsAndSettlesAtOne) {
  MapWorld world({}, [](engine::Store& store) { store.SetFloat("WorldRank", 1.001f); });
  world.random->floats = {0.0015f};
  world.Step();
  world.StepSeconds(1.05);
  EXPECT_LT(world.controller().richestCount, 1.0f);
  world.StepSeconds(2.9);
  EXPECT_LT(world.controller().richestCount, 1.0f);
  world.StepSeconds(0.2);
  EXPECT_EQ(world.controller().richestCount, 1.0f);
  // Six more seconds leave room for further steps. The single recorded range shows that neither
  // the return to 1 nor resting there makes a draw.
  world.StepSeconds(6.0);
  EXPECT_EQ(world.controller().richestCount, 1.0f);
  EXPECT_EQ(world.random->floatRanges.size(), 1u);
}

// The first rank does not fit a 32-bit integer, so it also checks the width of the conversion.
// 12.6 rounds up to 13 and 999.4 down to 999, which is too short for a comma.
TEST(WorldRankLabel, ShowsTheRankAsAWholeNumberWithGroupedThousandsAndAFullStop) {
  struct Case {
    float rank;
    const char* text;
  };
  for (const Case& c :
       std::vector<Case>{{7888126464.0f, "7,888,126,464."}, {12.6f, "13."}, {999.4f, "999."}}) {
    game::WorldRankItem* item = nullptr;
    MapWorld world(
        {}, [&](engine::Store& store) { store.SetFloat("WorldRank", c.rank); },
        [&](game::GameController& controller) {
          engine::SceneObject& label = controller.object().scene().CreateObject("WorldRank");
          item = &label.AddComponent<game::WorldRankItem>();
          item->worldRank = &label.AddComponent<engine::Text>();
        });
    // Two frames are enough for the label to show the loaded rank, and they end well before the
    // first fall at 1 s would change it.
    world.Step(2);
    EXPECT_EQ(item->worldRank->text(), c.text);
  }
}

}  // namespace
