#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A sprite drawn as equal bands of colour side by side (a flag, say), registered by name. An
// image showing it paints each band in its colour times the image's own colour.
struct BandedSprite {
  enum class Direction { Vertical, Horizontal };  // bands side by side, or stacked top down

  Direction direction = Direction::Horizontal;
  std::vector<Color> bands;

  // Registering a name again replaces its bands.
  static void Register(std::string name, BandedSprite sprite);
  static const BandedSprite* Find(std::string_view name);
};

}  // namespace engine
