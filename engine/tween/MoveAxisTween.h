#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSpace.h"

namespace engine {

// Moves an object along one axis, world or local, leaving the other two axes to whatever else
// moves them meanwhile.
class MoveAxisTween : public Tween {
 public:
  MoveAxisTween(Ref<SceneObject> target, Axis axis, float to, float duration,
                Space space = Space::World)
      : Tween(std::move(target), duration), axis_(axis), to_(to), space_(space) {}

 protected:
  void Begin(SceneObject& target) override;
  void Apply(SceneObject& target, float progress) override;

 private:
  Axis axis_;
  float from_ = 0.0f;
  float to_;
  Space space_;
};

}  // namespace engine
