#pragma once

#include "game/core/Managers/ColorPicker.h"

namespace content {

// Sets the game scene's 27 named interface colours.
void ApplyPalette(game::ColorPicker& palette);

}  // namespace content
