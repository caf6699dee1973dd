#pragma once

#include <vector>

#include "engine/services/Localization.h"

namespace content {

// The available locales in the order the language list shows them; English first, because it
// is complete and every other locale falls back to it entry by entry.
std::vector<engine::LocaleTables> LoadLocales();

}  // namespace content
