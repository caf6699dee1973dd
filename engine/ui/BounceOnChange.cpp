/*
 * Polls the Text on its object each frame and plays one swell of scale when the string differs
 * from the last one noted. A negative elapsed_ means that no bounce is running.
 */
#include "engine/ui/BounceOnChange.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

void BounceOnChange::OnEnable() {
  restScale_ = object().transform().localScale();
  // Noting the current text keeps enabling itself from counting as a change.
  if (const Text* text = object().GetComponent<Text>()) shown_ = text->text();
  elapsed_ = -1.0f;
}

void BounceOnChange::OnFrame() {
  const Text* text = object().GetComponent<Text>();
  if (text == nullptr) return;
  if (elapsed_ < 0.0f && text->text() != shown_) {
    shown_ = text->text();
    elapsed_ = 0.0f;
  }
  if (elapsed_ < 0.0f) return;
  elapsed_ += GetTime().deltaTime;
  float t = std::min(elapsed_ / durationSeconds, 1.0f);
  // The sine is 0 at both ends and 1 halfway, so an amount of 0.18 peaks at 1.18 times the rest
  // scale.
  float swell = amount * std::sin(std::numbers::pi_v<float> * t);
  object().transform().SetLocalScale(restScale_ * (1.0f + swell));
  if (t >= 1.0f) elapsed_ = -1.0f;
}

// Without this, a bounce cut short would leave a swollen scale for the next OnEnable to record as
// the rest scale.
void BounceOnChange::OnDisable() {
  object().transform().SetLocalScale(restScale_);
}

}  // namespace engine
