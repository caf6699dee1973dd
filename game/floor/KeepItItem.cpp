#include "game/floor/KeepItItem.h"

#include <algorithm>

#include "game/core/Managers/GameController.h"
#include "game/floor/SpinnerPlace.h"

namespace game {

void KeepItItem::Init(engine::Ref<SpinnerPlace> spinnerPlace) {
  _spinnerPlace = std::move(spinnerPlace);
  // The offer moves over the copy on screen and its countdown starts here.
  StartRoutine(LeaveAfterTimeOut());
}

// Until the offer is built nobody can keep the copy: after the offer's stay it leaves its slot,
// as an offer that timed out would, so the slot is free again.
engine::Routine KeepItItem::LeaveAfterTimeOut() {
  const GameController* controller = GameController::instance.get();
  const int stay = controller != nullptr ? controller->adConfig.keepItStay : 0;
  co_await engine::WaitSeconds{static_cast<float>(std::max(stay, 0))};
  if (SpinnerPlace* place = _spinnerPlace.get()) place->RemoveSpinner();
  object().SetActive(false);
}

}  // namespace game
