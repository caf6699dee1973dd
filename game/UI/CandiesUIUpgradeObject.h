#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/CandyIcon.h"
#include "game/UI/LocalizedEntry.h"

namespace game {

// The upgrade view of a candy slot row: the slot's candy, its type against the map's unlocked
// type, the price of the next type, and the button that buys it while it is affordable.
class CandiesUIUpgradeObject : public engine::Component {
 public:
  // Candy type of the slot, the highest a slot can reach, and the map's unlocked type.
  int _level = 1;
  int _maxLevel = 3;
  double _upgradeAmount = 0.0;
  int _candyLevel = 1;
  int mapID = 1;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Image> candyImage;
  // Candy pictures, three per map in map order, by candy type within a map.
  std::vector<CandyIcon> candyIcons;

  void SetUpgradeAmount(double upgradeAmount, int level, int maxLevel, int candyLevel);

 protected:
  void OnFrame() override;

 private:
  void ShowMaxLevel();

  LocalizedEntry maxText_{"Upgrade.Max"};
};

}  // namespace game
