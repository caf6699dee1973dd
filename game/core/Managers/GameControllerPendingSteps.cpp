// Start steps of the controller whose features are still to come. Each runs where the start
// order puts it and does nothing yet; its feature replaces it with the real step.

#include "game/core/Managers/GameController.h"

namespace game {

engine::Routine GameController::AutoSellOpen(float /*basicDelay*/, float /*freeDelay*/) {
  // The auto-sell offer will show for coins after `basicDelay` seconds of the first start, and
  // for a video `freeDelay` seconds later when the free offer is switched on.
  co_return;
}

void GameController::ContinueAutoSell() {
  // The auto-sell offer will turn auto-sale on for every later start here and show its label.
}

void GameController::SetAutoTap(bool /*atStart*/) {
  // The auto-tap offer will reset its state and hide its button here at every start.
}

engine::Routine GameController::NewTaskShow() {
  // The hourly tasks will show the new-task hint here when they are switched on.
  co_return;
}

}  // namespace game
