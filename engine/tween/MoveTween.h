#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSpace.h"

namespace engine {

// Moves an object to a position, world or local.
class MoveTween : public Tween {
 public:
  MoveTween(Ref<SceneObject> target, Vec3 to, float duration, Space space = Space::World)
      : Tween(std::move(target), duration), to_(to), space_(space) {}

 protected:
  void Begin(SceneObject& target) override;
  void Apply(SceneObject& target, float progress) override;

 private:
  Vec3 from_;
  Vec3 to_;
  Space space_;
};

}  // namespace engine
