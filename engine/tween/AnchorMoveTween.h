#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves an interface element's anchored position (of the target's RectTransform) to a point.
class AnchorMoveTween : public Tween {
 public:
  AnchorMoveTween(Ref<SceneObject> target, Vec2 to, float duration)
      : Tween(std::move(target), duration), to_(to) {}

 protected:
  void Begin(SceneObject& target) override;
  void Apply(SceneObject& target, float progress) override;

 private:
  Vec2 from_;
  Vec2 to_;
};

}  // namespace engine
