#pragma once

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle in canvas pixels: `min` is the bottom-left corner, `max` the top
// right (y up).
struct Rect {
  Vec2 min;
  Vec2 max;

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return {width(), height()}; }
  Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
  // Edges count as inside, so two rectangles that touch both claim their shared edge.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
