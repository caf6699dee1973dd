#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints a button gives its target graphic in each of its states.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

}  // namespace engine
