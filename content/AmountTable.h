#pragma once

#include <vector>

#include "game/core/Managers/AmountManager.h"

namespace content {

// The game scene's default-amount table: every row that map 1 reads, the two price factors,
// and fallbacks for the later maps' opening prices.
std::vector<game::Amount> DefaultAmountTable();

}  // namespace content
