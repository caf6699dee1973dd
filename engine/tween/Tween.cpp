/*
 * Steps one tween through its delay, Begin, eased Apply calls and completion.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

bool Tween::Advance(float deltaTime) {
  if (!alive_) return false;
  SceneObject* object = target_.get();
  if (object == nullptr) {
    alive_ = false;
    return false;
  }
  if (delay_ > 0.0f) {
    delay_ -= deltaTime;
    if (delay_ > 0.0f) return true;
    // The part of the frame beyond the delay counts as animation: 0.1 s of delay and a 0.25 s
    // frame leave 0.15 s.
    deltaTime = -delay_;
    delay_ = 0.0f;
  }
  if (!begun_) {
    begun_ = true;
    Begin(*object);
  }
  elapsed_ += deltaTime;
  float linear =
      duration_ > 0.0f ? static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)) : 1.0f;
  Apply(*object, Shape(linear));
  if (linear < 1.0f) return true;
  alive_ = false;
  if (onComplete_) {
    // Moved to a local so that the running callable survives a change to onComplete_ made from
    // within it.
    auto callback = std::move(onComplete_);
    callback();
  }
  return false;
}

}  // namespace engine
