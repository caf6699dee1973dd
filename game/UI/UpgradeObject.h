#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Managers/UpgradeType.h"

namespace game {

// One upgrade button: shows the upgrade's name and price and decides whether it can be
// pressed; its click buys the upgrade.
class UpgradeObject : public engine::Component {
 public:
  static constexpr std::string_view kTag = "UpgradeObject";

  UpgradeType type = UpgradeType::AddSpinner;
  engine::Ref<engine::Text> upgradeName;
  engine::Ref<engine::Text> currencyText;
  engine::Ref<engine::Button> upgradeButton;
  bool increaseCapacityUpgrade = false;

  // The button's click.
  void Upgrade();
  void RefreshUI();

  // The entry of the string table that names each type's button.
  static std::string NameKey(UpgradeType type);

 protected:
  void OnFirstFrame() override;

 private:
  // The price label and whether the button can be pressed, before the caps.
  void ShowPrice(double price);
  // The caps override the price.
  void ShowCap(int level);
  void Draw(const std::string& price, bool interactable);
};

}  // namespace game
