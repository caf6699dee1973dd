/*
 * Lets position tweens choose world or local space and a single axis through a parameter, so that
 * they need no branches of their own.
 */
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSpace.h"

namespace engine {

// The position a tween of that space reads and writes.
inline Vec3 ReadPosition(const SceneObject& object, Space space) {
  return space == Space::World ? object.transform().position() : object.transform().localPosition();
}

inline void WritePosition(SceneObject& object, Space space, Vec3 position) {
  if (space == Space::World) {
    object.transform().SetPosition(position);
  } else {
    object.transform().SetLocalPosition(position);
  }
}

// The reference points into the caller's vector: assigning through it changes that vector, and it
// must not outlive it.
inline float& AxisOf(Vec3& v, Axis axis) {
  switch (axis) {
    case Axis::X:
      return v.x;
    case Axis::Y:
      return v.y;
    case Axis::Z:
      return v.z;
  }
  return v.x;
}

// Takes the vector by value, so AxisOf refers to a local copy.
inline float AxisValue(Vec3 v, Axis axis) {
  return AxisOf(v, axis);
}

}  // namespace engine
