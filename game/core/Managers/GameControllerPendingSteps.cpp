// Start steps of the controller whose features are still to come. Each runs where the start
// order puts it and does nothing yet; its feature replaces it with the real step.

#include "game/core/Managers/GameController.h"

namespace game {

void GameController::SeedSkinStates() {
  // The skin shop will seed the character and blade skin states here, once per installation.
}

void GameController::SetNextSpinnerCharSkinToUnlock() {
  // The skins will pick the first locked character skin here, the next one to unlock.
}

}  // namespace game
