/*
 * Swells an object's scale along a cosine, measured from the scale and time captured when it is
 * enabled.
 */
#include "engine/ui/Pulse.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Pulse::OnEnable() {
  restScale_ = object().transform().localScale();
  startTime_ = GetTime().time;
}

void Pulse::OnFrame() {
  // Halfway through a period the cosine is -1, so an amount of 0.08 gives 1.08 times the rest
  // scale.
  double phase = (GetTime().time - startTime_) / static_cast<double>(periodSeconds);
  // 0 at the start of each period, `amount` at its middle.
  float swell = amount * 0.5f *
                (1.0f - static_cast<float>(std::cos(2.0 * std::numbers::pi * phase)));
  object().transform().SetLocalScale(restScale_ * (1.0f + swell));
}

void Pulse::OnDisable() {
  // Otherwise the next enable would capture a swollen scale as the rest scale.
  object().transform().SetLocalScale(restScale_);
}

}  // namespace engine
