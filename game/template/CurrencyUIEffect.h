#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// A coin that flies to the balance display, fades, and destroys itself.
class CurrencyUIEffect : public engine::Component {
 public:
  static constexpr float kFlySeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.99f;

  // Where the coin lands for a screen of width x height pixels.
  static engine::Vec2 Destination(int width, int height);
  void SlideToCurrencyTextAnim();

 protected:
  void OnEnable() override;
};

}  // namespace game
