#pragma once

#include <vector>

#include "game/core/Managers/UpgradeDetail.h"

namespace content {

// The game scene's four upgrade entries, one per type, with their names and the first prices
// that every map starts from until it stores a price of its own.
std::vector<game::UpgradeDetail> UpgradeEntries();

}  // namespace content
