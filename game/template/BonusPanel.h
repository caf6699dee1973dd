#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The bonus win panel: its animator runs the multiplier, the label shows the multiplied win,
// and the next button stops the multiplier and pays the extra part.
class BonusPanel : public engine::Component {
 public:
  static constexpr float kRestartSeconds = 3.0f;

  engine::Ref<engine::Text> currencyText;
  // Driven by the panel's animator while it plays.
  int multiplier = 1;
  int currencyCollected = 0;
  engine::Ref<engine::Button> nextButton;

  void Init(int _currencyCollected) { currencyCollected = _currencyCollected; }
  void CompleteBonus();
  // multiplier x amount in 64 bits, so no product wraps.
  static long long Product(int multiplier, int amount);

 protected:
  void OnFrame() override;

 private:
  engine::Routine GrantAndRestart(long long extra);

  bool completed_ = false;
  bool hasShown_ = false;
  long long shown_ = 0;
};

}  // namespace game
