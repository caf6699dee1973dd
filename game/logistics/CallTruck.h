#pragma once

#include "engine/scene/Component.h"

namespace game {

// The offer that calls the away truck back at once for a rewarded video.
class CallTruck : public engine::Component {
 public:
  void Click();
  void CallTruckRewardedVideoCompleteCallback(bool success);
};

}  // namespace game
