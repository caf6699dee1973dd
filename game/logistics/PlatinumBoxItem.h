#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// The platinum box popup: five times the box value for a rewarded video.
//
// For now it sells the box at its plain value in the next frame and closes; the video, its
// time-out and the sale it ends with arrive with the popup itself.
class PlatinumBoxItem : public engine::Component {
 public:
  // The box value on offer.
  double award = 0.0;
  // The sell button that opened the popup; the sale lets it be pressed again.
  engine::Ref<engine::Button> sellButton;

  void Init(double award_, bool isBonusActive);

 private:
  engine::Routine SellAtPlainValue();
};

}  // namespace game
