#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// How a shape is lit: a vertical gradient over its colour, an outline and a soft drop shadow.
// Lengths are in the shape's own units (world units for a world shape, canvas pixels for an
// interface image); the drawers turn them into screen pixels. All zero draws the flat shape.
struct Shading {
  // The top is lightened and the bottom darkened by this share of the colour (0..1).
  float gradient = 0.0f;
  float outlineWidth = 0.0f;
  // Drawn over the shape's colour: a darker line of the same hue reads as an edge on any colour.
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.3f};
  // The shadow: the outline drawn behind, moved by the offset (y up) and blurred by the softness.
  Vec2 shadowOffset;
  float shadowSoftness = 0.0f;
  Color shadowColor = Color::Clear();

  bool IsFlat() const {
    return gradient <= 0.0f && outlineWidth <= 0.0f && shadowColor.a <= 0.0f;
  }
  // The same shading with its lengths times `scale`.
  Shading Scaled(float scale) const {
    Shading scaled = *this;
    scaled.outlineWidth *= scale;
    scaled.shadowOffset = shadowOffset * scale;
    scaled.shadowSoftness *= scale;
    return scaled;
  }

  friend bool operator==(const Shading&, const Shading&) = default;
};

}  // namespace engine
