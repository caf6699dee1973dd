#pragma once

#include <string>

#include "game/core/Managers/UpgradeType.h"

namespace game {

// One upgrade of the current map: its level and current price come from the store, its name
// and first price from the scene.
struct UpgradeDetail {
  UpgradeType type = UpgradeType::AddSpinner;
  int level = 0;
  std::string detail;
  // The first price, while the map has no stored price yet.
  double currencyPerLevel = 0.0;
  double currency = 0.0;
};

}  // namespace game
