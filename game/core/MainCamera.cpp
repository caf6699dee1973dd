/*
 * Holds a reference to the tagged camera and reads its position anew for each question, so a
 * moving camera needs no second Find.
 */
#include "game/core/MainCamera.h"

#include "engine/render/Camera.h"

namespace game {

void MainCamera::Find(const engine::Scene& scene) {
  camera_ = scene.FindByTag(engine::Camera::kMainCameraTag);
}

std::optional<float> MainCamera::x() const {
  const engine::SceneObject* camera = camera_.get();
  if (camera == nullptr) return std::nullopt;
  return camera->transform().position().x;
}

bool MainCamera::XAbove(float limit) const {
  std::optional<float> at = x();
  // A missing camera fails this test and XAtMost alike, so neither is the plain negation of the
  // other.
  return at && *at > limit;
}

bool MainCamera::XAtMost(float limit) const {
  std::optional<float> at = x();
  return at && *at <= limit;
}

}  // namespace game
