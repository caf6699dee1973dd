// The controller's part in the logistics beside the line: the fill-truck button that follows
// the camera.

#include "game/core/Managers/GameController.h"

#include "game/core/ShowObject.h"

namespace game {
namespace {

// The camera shows the truck.
constexpr float kTruckViewX = 2.5f;

}  // namespace

void GameController::UpdateFillTruckButton() {
  if (!mainCameraFound_) {
    mainCamera_.Find(object().scene());
    mainCameraFound_ = true;
  }
  if (mainCamera_.XAbove(kTruckViewX)) {
    Show(speedUpAnim, false);
    Show(fillTruckButton, true);
  } else {
    Show(fillTruckButton, false);
  }
}

}  // namespace game
