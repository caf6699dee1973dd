/*
 * A plain RGBA value, opaque white by default, compared exactly and blended component by
 * component, alpha included.
 */
#pragma once

namespace engine {

// A colour with components from 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  friend bool operator==(Color, Color) = default;
};

// t is not clamped: from 0 to 1, t = 2 gives 2, outside the colour range.
inline Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace engine
