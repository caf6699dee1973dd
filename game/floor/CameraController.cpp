/*
 * Moves the main camera along x from two inputs, the held arrows and the drag, which share
 * `speed`. Each frame applies the arrows, then the drag, then clamps the sum to the limits, and
 * the arrows' visibility, the zoom and the upgrades panel all follow from the clamped x. The first
 * frame finds the camera and reads the switches that set those limits.
 */
#include "game/floor/CameraController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

constexpr float kArrowSpeed = 10.0f;
// A finger within this many pixels of its reference point rests.
constexpr float kDragDeadZone = 10.0f;
constexpr float kDragAcceleration = 20.0f;
constexpr float kDragTopSpeed = 20.0f;
// The reference point follows the finger: half a screen width a second to the right, a third
// of one to the left.
constexpr float kFollowRight = 0.5f;
constexpr float kFollowLeft = 1.0f / 3.0f;
constexpr float kArrowHideMargin = 0.05f;
constexpr float kBottomPanelRaise = 0.3f;
// Towards the truck the view widens from size 8 at x = -4 to 9.8 at x = 5.
constexpr float kZoomStartX = -4.0f;
constexpr float kZoomSpan = 5.0f;
constexpr float kZoomBaseSize = 8.0f;
constexpr float kUpgradesHideX = -7.0f;
constexpr engine::Vec3 kUpgradesAway{0.0f, 5000.0f, 0.0f};

}  // namespace

void CameraController::OnFirstFrame() {
  camera = object().scene().FindByTag(engine::Camera::kMainCameraTag);
  if (engine::SceneObject* found = camera.get()) lens_ = found->GetComponent<engine::Camera>();
  ReadSwitches();
  if (engine::SceneObject* panel = upgrades.get()) {
    engine::Vec3 at = panel->transform().localPosition();
    upgradesPos = {at.x, at.y, 0.0f};
  }
  const GameController* controller = GameController::instance.get();
  if (controller != nullptr && controller->baseConfig.basicBottomPanel) {
    if (engine::SceneObject* view = camera.get()) {
      engine::Vec3 at = view->transform().position();
      // OnFrame writes back the y it reads, so this one raise lasts.
      view->transform().SetPosition({at.x, at.y + kBottomPanelRaise, at.z});
    }
  }
}

void CameraController::ReadSwitches() {
  if (const GameController* controller = GameController::instance.get()) {
    truckEnabled = controller->baseConfig.truckEnabled;
    windroseEnabled = controller->baseConfig.windroseEnabled;
  }
  // Each switch opens its own side only: the truck alone gives -3.87 to 5, the windrose alone -11
  // to -3.83.
  if (truckEnabled) rightLimit = kTruckRightLimit;
  if (windroseEnabled) leftLimit = kWindroseLeftLimit;
  if (!truckEnabled && !windroseEnabled) {
    disabled = true;
    Show(leftArrow, false);
    Show(rightArrow, false);
  }
}

void CameraController::OnFrame() {
  engine::SceneObject* view = camera.get();
  if (disabled || view == nullptr) return;
  float dt = engine::GetTime().deltaTime;
  engine::Vec3 at = view->transform().position();
  float x = MoveByArrows(at.x, dt);
  x = Drag(x, dt);
  // std::clamp needs its low bound not above its high one, which the max ensures whatever the
  // limits are set to.
  x = std::clamp(x, leftLimit, std::max(leftLimit, rightLimit));
  view->transform().SetPosition({x, at.y, at.z});
  ShowArrows(x);
  Zoom(x);
  PlaceUpgrades(x);
}

// With both arrows held the two steps cancel out, and `speed` is left at the right arrow's value
// for the drag to work on.
float CameraController::MoveByArrows(float x, float dt) {
  const engine::SceneObject* left = leftArrow.get();
  if (leftMove && left != nullptr && left->activeSelf()) {
    speed = -kArrowSpeed;
    x += speed * dt;
  }
  const engine::SceneObject* right = rightArrow.get();
  if (rightMove && right != nullptr && right->activeSelf()) {
    speed = kArrowSpeed;
    x += speed * dt;
  }
  return x;
}

float CameraController::Drag(float x, float dt) {
  const engine::Input& input = engine::GetInput();
  float pointer = input.pointerPosition().x;
  if (input.GetMouseButtonDown(0)) startX = pointer;
  // Speed acts only while the finger is down, so the camera does not coast after a release.
  if (!input.GetMouseButton(0)) return x;
  auto width = static_cast<float>(engine::GetDevice().screenWidth());
  if (pointer - kDragDeadZone > startX) {
    // The finger lies right of the reference: the camera glides left.
    startX += dt * width * kFollowRight;
    // A change of direction drops the old speed at once instead of braking through it.
    if (speed > 0.0f) speed = 0.0f;
    speed = std::max(speed - kDragAcceleration * dt, -kDragTopSpeed);
  } else if (pointer + kDragDeadZone < startX) {
    startX -= dt * width * kFollowLeft;
    if (speed < 0.0f) speed = 0.0f;
    speed = std::min(speed + kDragAcceleration * dt, kDragTopSpeed);
  } else {
    speed = 0.0f;
  }
  return x + speed * dt;
}

void CameraController::ShowArrows(float x) {
  bool atRight = x > rightLimit - kArrowHideMargin;
  Show(rightArrow, !atRight);
  // A button hidden while held may not report its release; clearing the flag keeps the pan from
  // resuming when the arrow shows again.
  if (atRight) rightMove = false;
  bool atLeft = x < leftLimit + kArrowHideMargin;
  Show(leftArrow, !atLeft);
  if (atLeft) leftMove = false;
}

void CameraController::Zoom(float x) {
  engine::Camera* lens = lens_.get();
  if (!truckEnabled || lens == nullptr || x <= kZoomStartX) return;
  // At x = 1 the size is 5 / 5 + 8 = 9. At x = -4 or further left the size is not touched.
  lens->SetOrthographicSize((x - kZoomStartX) / kZoomSpan + kZoomBaseSize);
}

void CameraController::PlaceUpgrades(float x) {
  engine::SceneObject* panel = upgrades.get();
  if (!windroseEnabled || panel == nullptr) return;
  // The panel is moved far off instead of being switched off, so it stays active.
  panel->transform().SetLocalPosition(x < kUpgradesHideX ? kUpgradesAway : upgradesPos);
}

}  // namespace game
