/*
 * Reads the shown blade skin from the controller, or 0 without one, and passes a chosen card's
 * _level to the prefs setter before applying it.
 */
#include "game/UI/BladeSkinUnlockObj.h"

#include "game/core/Managers/GameController.h"

namespace game {

int BladeSkinUnlockObj::ChosenId() const {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->ShownBladeSkinID() : 0;
}

void BladeSkinUnlockObj::Choose() {
  GameController::SetBladeSkinPrefs(_level);
  if (GameController* controller = GameController::instance.get()) controller->SetBladeSkin();
}

}  // namespace game
