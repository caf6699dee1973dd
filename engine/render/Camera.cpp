/*
 * Maps points between world space and screen pixels. On the way out a point is taken into the
 * camera's frame, scaled by PixelsPerUnit and shifted so that the camera's position lands in the
 * middle of the screen; ScreenToWorldPoint undoes these steps in reverse. The overloads without a
 * screen size ask the current engine's device for it.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Vec2 DeviceScreenSize() {
  const Device& device = GetDevice();
  return {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
}

}  // namespace

float Camera::aspect() const {
  Vec2 screen = DeviceScreenSize();
  return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

// With a half height of 5 on a screen 1000 pixels high, 1000 / (2 * 5) gives 100 pixels a unit. A
// half height of zero or less gives 0, which ScreenToWorldPoint must test for before it divides.
float Camera::PixelsPerUnit(Vec2 screenSize) const {
  return orthographicSize_ > 0.0f ? screenSize.y / (2.0f * orthographicSize_) : 0.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToScreenPoint(world, DeviceScreenSize());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ScreenToWorldPoint(screen, DeviceScreenSize());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  Vec3 view = transform().rotation().Inverse().Rotate(world - transform().position());
  float pixelsPerUnit = PixelsPerUnit(screenSize);
  return {screenSize.x * 0.5f + view.x * pixelsPerUnit,
          screenSize.y * 0.5f + view.y * pixelsPerUnit, view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
  float pixelsPerUnit = PixelsPerUnit(screenSize);
  if (pixelsPerUnit == 0.0f) return transform().position();
  Vec3 view{(screen.x - screenSize.x * 0.5f) / pixelsPerUnit,
            (screen.y - screenSize.y * 0.5f) / pixelsPerUnit, screen.z};
  return transform().position() + transform().rotation().Rotate(view);
}

float Camera::ScreenAngleOf(Vec3 worldDirection) const {
  Vec3 view = transform().rotation().Inverse().Rotate(worldDirection);
  // A direction straight along the view axis has no angle on screen and counts as 0.
  if (view.x == 0.0f && view.y == 0.0f) return 0.0f;
  return std::atan2(view.y, view.x) * kRadToDeg;
}

Camera* Camera::Main() {
  Scene* scene = GetScenes().active();
  return scene != nullptr ? MainOf(*scene) : nullptr;
}

// Asked every drawn frame: the scene's list of live cameras is short and kept as they come
// and go, where a search by tag would walk the whole scene.
Camera* Camera::MainOf(const Scene& scene) {
  for (Camera* camera : scene.Live<Camera>()) {
    if (camera->object().tag() == kMainCameraTag) return camera;
  }
  return nullptr;
}

}  // namespace engine
