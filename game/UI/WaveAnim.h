#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// An endless pulse of an element's scale: 0.6 s up by a thirteenth, 0.3 s back, again.
class WaveAnim : public engine::Component {
 public:
  // A pulse is running.
  bool wave = false;

  void GrowCompleteCallback();
  void ShrinkCompleteCallback();

 protected:
  void OnFrame() override;

 private:
  // What one pulse's completions share: the element's resting scale.
  struct WaveAnimSteps {
    engine::Vec3 restScale;
  };

  WaveAnimSteps steps_;
};

}  // namespace game
