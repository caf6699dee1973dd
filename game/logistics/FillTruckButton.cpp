/*
 * While held, moves boxes to the truck through WarehouseBoxes::Close, or sends the truck once it
 * is full. Both timers run down whether or not the button is held.
 */
#include "game/logistics/FillTruckButton.h"

#include "engine/Engine.h"
#include "game/UI/IconPanel.h"
#include "game/core/Managers/GameController.h"
#include "game/logistics/Truck.h"
#include "game/logistics/WarehouseBoxes.h"

namespace game {

void FillTruckButton::OnFirstFrame() {
  if (const GameController* controller = GameController::instance.get()) {
    isAndroid = controller->isAndroid;
  }
}

void FillTruckButton::OnFrame() {
  float dt = engine::GetTime().deltaTime;
  timer -= dt;
  fillTimer -= dt;
  if (!fillTruck) return;
  WarehouseBoxes* warehouse = WarehouseBoxes::instance.get();
  Truck* truck = warehouse != nullptr ? warehouse->truck.get() : nullptr;
  if (truck == nullptr) return;
  // The truck stays full until its departure tween ends, so the lock must outlast that tween or
  // Send would run twice.
  if (truck->isFull && timer < 0.0f) {
    truck->Send();
    timer = kSendLock;
    return;
  }
  // fillTimer restarts only after a box has moved, so a refused Close is retried next frame.
  if (fillTimer < 0.0f && warehouse->Close()) {
    fillTimer = kFillSpacing;
    PlayLoadHaptic();
  }
}

void FillTruckButton::PlayLoadHaptic() const {
  if (isAndroid || IconPanel::VibrationMuted()) return;
  engine::GetHaptics().Play(engine::HapticPreset::LightImpact);
}

}  // namespace game
