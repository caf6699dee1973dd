#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The combined upgrade button: the next step's price, pressable while the balance covers it,
// gone once the eight steps are done. Its click is the controller's CombineUpgradeClick.
class CombineUpgradeButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> amountText;

 protected:
  void OnFrame() override;

 private:
  // The price label changes only when the price does.
  std::optional<double> shownAmount_;
};

}  // namespace game
