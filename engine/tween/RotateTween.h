#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSpace.h"

namespace engine {

// Turns an object to the given Euler angles (degrees) or rotation, world or local, the shortest
// way round.
class RotateTween : public Tween {
 public:
  RotateTween(Ref<SceneObject> target, Vec3 eulerAngles, float duration, Space space = Space::World)
      : Tween(std::move(target), duration),
        to_(Quaternion::FromEuler(eulerAngles)),
        space_(space) {}
  RotateTween(Ref<SceneObject> target, Quaternion to, float duration, Space space = Space::World)
      : Tween(std::move(target), duration), to_(to), space_(space) {}

 protected:
  void Begin(SceneObject& target) override;
  void Apply(SceneObject& target, float progress) override;

 private:
  Quaternion from_;
  Quaternion to_;
  Space space_;
};

}  // namespace engine
