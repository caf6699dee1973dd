#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class SpinnerPlace;

// The keep-it offer over a merged spinner's copy.
//
// For now it only binds the slot that holds the copy; the countdown, the video button and
// the outcome arrive with the offer itself.
class KeepItItem : public engine::Component {
 public:
  engine::Ref<SpinnerPlace> _spinnerPlace;

  // Opens the offer over the copy in `spinnerPlace`.
  void Init(engine::Ref<SpinnerPlace> spinnerPlace);
};

}  // namespace game
