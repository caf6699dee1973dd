/*
 * Computes eased progress from closed formulas with no state; every curve runs from 0 at t = 0 to
 * 1 at t = 1, within rounding.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four parabolas of equal steepness, each shifted to its own low point: t = 0.5 takes the second,
// becomes about -0.045 and gives about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
  }
  return t;
}

}  // namespace engine
