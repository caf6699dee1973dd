// The controller's world rank: a counter that falls every few seconds, fast while it is large
// and ever more slowly below a thousand, and settles at 1.

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"

namespace game {
namespace {

constexpr float kWorldRankStepSeconds = 3.0f;

// Above a thousand the rank falls by a whole number drawn from [from, to) by band.
struct WholeBand {
  float above;
  int from;
  int to;
};
constexpr WholeBand kWholeBands[] = {
    {4e9f, 5700000, 6500000},
    {1e9f, 2700000, 3500000},
    {1e6f, 450000, 600000},
    {1000.0f, 250, 450},
};

// Below, by a fraction drawn between two bounds, both included; the first band's bounds are
// given high first.
struct FractionBand {
  float above;
  float from;
  float to;
};
constexpr FractionBand kFractionBands[] = {
    {13.0f, 0.7f, 0.1f},
    {1.0f, 0.0005f, 0.0015f},
};

float NextWorldRank(float rank) {
  engine::RandomSource& random = engine::GetRandom();
  for (const WholeBand& band : kWholeBands) {
    if (rank > band.above) return rank - static_cast<float>(random.Range(band.from, band.to));
  }
  for (const FractionBand& band : kFractionBands) {
    if (rank > band.above) return rank - random.Range(band.from, band.to);
  }
  // At 1 or just below the rank settles at 1; at 0 or below it stays.
  return rank > 0.0f ? 1.0f : rank;
}

}  // namespace

void GameController::StepWorldRank() {
  richestCount = NextWorldRank(richestCount);
  engine::GetStore().SetFloat("WorldRank", richestCount);
  richestTimer = kWorldRankStepSeconds;
}

}  // namespace game
