/*
 * Small float vectors handled by value: the operators return new vectors and leave their operands
 * alone, and the interpolation is built from them.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  // Exact comparison without tolerance: 0 equals -0, and a vector holding a NaN differs even from
  // itself.
  friend bool operator==(Vec3 a, Vec3 b) = default;

  // Component-wise product, as scales combine.
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Interpolates without clamping t.
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
  // t = 2 runs past b: from 1 to 3 it gives 5. At t = 1 rounding may miss b slightly.
  return a + (b - a) * t;
}

}  // namespace engine
