#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Completion.h"
#include "engine/tween/Ease.h"

namespace engine {

// One running animation of a value over time. It takes its start value on its first update,
// dies silently when its target object is destroyed, and runs its completion once at the end.
class Tween {
 public:
  Tween(Ref<SceneObject> target, float duration)
      : target_(std::move(target)), duration_(duration) {}
  virtual ~Tween() = default;
  // Moved into when an ended tween is started again.
  Tween(Tween&&) = default;
  Tween& operator=(Tween&&) = default;

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  template <class F>
  Tween& OnComplete(F&& callback) {
    onComplete_ = Completion(std::forward<F>(callback));
    return *this;
  }

  SceneObject* target() const { return target_.get(); }
  bool IsAlive() const { return alive_; }
  void Kill() { alive_ = false; }
  // Lets go of the target and the completion of a tween that has ended.
  void Release() {
    target_.Reset();
    onComplete_.Reset();
  }
  // Advances the tween; returns false once it has ended.
  bool Advance(float deltaTime);

 protected:
  // Reads the start value from the target.
  virtual void Begin(SceneObject& target) = 0;
  // Writes the value at eased progress `progress` (0 at the start, 1 at the end).
  virtual void Apply(SceneObject& target, float progress) = 0;
  // Linear progress goes into the easing here; a shake overrides this to use its own curve.
  virtual float Shape(float linear) const { return Evaluate(ease_, linear); }

 private:
  Ref<SceneObject> target_;
  float duration_;
  float delay_ = 0.0f;
  // Summed in double like the game time, so a tween of n frames ends on its n-th frame.
  double elapsed_ = 0.0;
  Ease ease_ = Ease::OutQuad;
  bool begun_ = false;
  bool alive_ = true;
  Completion onComplete_;
};

}  // namespace engine
