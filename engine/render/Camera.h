#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// An orthographic camera looking along its object's forward axis (+z unrotated): larger z is
// further away. Screen points are in pixels with the origin at the bottom left, like the input;
// their z is the distance in front of the camera in world units.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Half the visible world height.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // What the screen shows where nothing is drawn.
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // Width over height of the screen that the current engine's device reports.
  float aspect() const;
  // How many screen pixels one world unit spans.
  float PixelsPerUnit(Vec2 screenSize) const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
  // The angle on screen, counter-clockwise in degrees, of a world direction.
  float ScreenAngleOf(Vec3 worldDirection) const;

  // The first active and enabled camera on an object tagged "MainCamera" in the current
  // engine's scene, or null.
  static Camera* Main();
  static Camera* MainOf(const Scene& scene);

 private:
  float orthographicSize_ = 5.0f;
  Color backgroundColor_{0.55f, 0.78f, 0.93f, 1.0f};
};

}  // namespace engine
