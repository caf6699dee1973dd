#pragma once

#include "engine/scene/Component.h"

namespace game {

// The platinum box popup: five times the box value for a rewarded video.
//
// For now it only takes the offer; the video, its time-out and the sale it ends with arrive
// with the popup itself.
class PlatinumBoxItem : public engine::Component {
 public:
  // The box value on offer.
  double award = 0.0;

  void Init(double award_, bool isBonusActive);
};

}  // namespace game
