#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The add-slot view of a candy slot row: the price of the next slot and its buy button.
class CandiesUIAddSlotObject : public engine::Component {
 public:
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Button> button;
  double _upgradeAmount = 0.0;
  engine::Ref<engine::Slider> slider;

  void SetUpgradeAmount(double upgradeAmount);

 protected:
  void OnFrame() override;
};

}  // namespace game
