#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Pans the main camera along the floor, by dragging or by holding the two arrow buttons, between
// the windrose on the left and the truck on the right. It pans only while one of the two
// switches is on; towards the truck the view widens, and at the windrose the upgrades panel
// leaves the screen.
class CameraController : public engine::Component {
 public:
  // The limits with a side switched off: the line's own view.
  static constexpr float kClosedLeftLimit = -3.87f;
  static constexpr float kClosedRightLimit = -3.83f;
  static constexpr float kWindroseLeftLimit = -11.0f;
  static constexpr float kTruckRightLimit = 5.0f;

  engine::Ref<engine::SceneObject> camera;
  float speed = 0.0f;
  float startX = 0.0f;
  bool truckEnabled = false;
  bool windroseEnabled = false;
  float leftLimit = kClosedLeftLimit;
  float rightLimit = kClosedRightLimit;
  bool disabled = false;
  bool leftMove = false;
  bool rightMove = false;
  engine::Ref<engine::SceneObject> leftArrow;
  engine::Ref<engine::SceneObject> rightArrow;
  engine::Ref<engine::SceneObject> upgrades;
  engine::Vec3 upgradesPos;

  void LeftMoveDown() { leftMove = true; }
  void LeftMoveUp() { leftMove = false; }
  void RightMoveDown() { rightMove = true; }
  void RightMoveUp() { rightMove = false; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ReadSwitches();
  float MoveByArrows(float x, float dt);
  float Drag(float x, float dt);
  void ShowArrows(float x);
  void Zoom(float x);
  void PlaceUpgrades(float x);

  engine::Ref<engine::Camera> lens_;
};

}  // namespace game
