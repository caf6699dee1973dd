#include "game/floor/Fabric.h"

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"

namespace game {

void Fabric::RestoreStartValues() {
  GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  cutTimerBase = engine::GetStore().GetFloat(controller->StrWithMap("CutTimerBase"), 1.5f);
  autoSellActive = controller->autoSellActive;
  boxCount = engine::GetStore().GetInt("SellBoxCount", 0);
  // The part value is restored here too once the line computes its income.
}

void Fabric::SetBoxNumbers() {
  // The queued boxes are numbered "#" + (sold + 1), (sold + 2), ... once the queue exists.
}

}  // namespace game
