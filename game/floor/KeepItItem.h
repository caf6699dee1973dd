#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class SpinnerPlace;

// The keep-it offer over a merged spinner's copy.
//
// For now it binds the slot that holds the copy and lets the copy go when the offer's stay is
// over; the countdown, the video button and the outcome arrive with the offer itself.
class KeepItItem : public engine::Component {
 public:
  engine::Ref<SpinnerPlace> _spinnerPlace;

  // Opens the offer over the copy in `spinnerPlace`.
  void Init(engine::Ref<SpinnerPlace> spinnerPlace);

 private:
  engine::Routine LeaveAfterTimeOut();
};

}  // namespace game
