#pragma once

#include <optional>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The scene's main camera as the components beside the line see it: found once, on their first
// frame, so that the per-frame tests of where it looks search nothing.
class MainCamera {
 public:
  void Find(const engine::Scene& scene);

  engine::SceneObject* object() const { return camera_.get(); }
  // Its world x; none once the camera is gone.
  std::optional<float> x() const;
  // The view tests of the floor; both false without a camera, which counts as the line's view.
  bool XAbove(float limit) const;
  bool XAtMost(float limit) const;

 private:
  engine::Ref<engine::SceneObject> camera_;
};

}  // namespace game
