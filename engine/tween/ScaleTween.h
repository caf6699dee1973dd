#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Grows or shrinks an object's local scale to a value.
class ScaleTween : public Tween {
 public:
  ScaleTween(Ref<SceneObject> target, Vec3 to, float duration)
      : Tween(std::move(target), duration), to_(to) {}

 protected:
  void Begin(SceneObject& target) override { from_ = target.transform().localScale(); }
  void Apply(SceneObject& target, float progress) override {
    target.transform().SetLocalScale(LerpUnclamped(from_, to_, progress));
  }

 private:
  Vec3 from_;
  Vec3 to_;
};

}  // namespace engine
