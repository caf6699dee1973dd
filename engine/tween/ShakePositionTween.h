#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes an object's local position about where it stands and puts it back there at the end.
// It jumps between random points in the x-y plane, `vibrato` of them per second, each at
// `strength` from the start (shrinking towards the end with `fadeOut`); each new direction
// turns from the opposite of the last one by up to `randomness` degrees. With `snapping` the
// points are whole units. The points come from the tween's own generator, so a shake never
// takes numbers from the game's random source.
struct ShakeSettings {
  float strength = 1.0f;
  int vibrato = 10;
  float randomness = 90.0f;
  bool snapping = false;
  bool fadeOut = true;
  std::uint32_t seed = 1;
};

class ShakePositionTween : public Tween {
 public:
  ShakePositionTween(Ref<SceneObject> target, float duration, ShakeSettings settings)
      : Tween(std::move(target), duration), duration_(duration), settings_(settings) {}

 protected:
  void Begin(SceneObject& target) override;
  void Apply(SceneObject& target, float progress) override;
  // The shake keeps its own even pace between points.
  float Shape(float linear) const override { return linear; }

 private:
  float duration_;
  ShakeSettings settings_;
  Vec3 start_;
  // Offsets from the start, the last one zero.
  std::vector<Vec3> points_;
};

}  // namespace engine
