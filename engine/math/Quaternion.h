#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A rotation. Euler angles are in degrees and applied in the order z, x, y, so that a flat
// object turned about z (the screen's axis) reads back the angle it was given.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static Quaternion Identity() { return {}; }
  static Quaternion FromEuler(Vec3 degrees);
  Vec3 ToEuler() const;
  // ToEuler().x alone, for a check made every frame.
  float EulerX() const;

  friend Quaternion operator*(Quaternion a, Quaternion b);
  Vec3 Rotate(Vec3 v) const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
};

}  // namespace engine
