/*
 * Takes the shown character skin from the controller, or 0 without one; a choice goes to the prefs
 * setter first, then the controller applies it.
 */
#include "game/UI/CharSkinUnlockObj.h"

#include "game/core/Managers/GameController.h"

namespace game {

int CharSkinUnlockObj::ChosenId() const {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->ShownSpinCharSkinID() : 0;
}

void CharSkinUnlockObj::Choose() {
  GameController::SetSpinnnerCharSkinPrefs(_level);
  if (GameController* controller = GameController::instance.get()) controller->SetSpinnerCharSkin();
}

}  // namespace game
