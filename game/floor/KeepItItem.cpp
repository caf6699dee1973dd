#include "game/floor/KeepItItem.h"

#include "game/floor/SpinnerPlace.h"

namespace game {

void KeepItItem::Init(engine::Ref<SpinnerPlace> spinnerPlace) {
  _spinnerPlace = std::move(spinnerPlace);
  // The offer moves over the copy on screen and its countdown starts here.
}

}  // namespace game
