/*
 * Tweens one coordinate by rereading the whole position on every step and replacing just that
 * component, so Begin stores a single float.
 */
#include "engine/tween/MoveAxisTween.h"

#include "engine/tween/TransformAccess.h"

namespace engine {

void MoveAxisTween::Begin(SceneObject& target) {
  from_ = AxisValue(ReadPosition(target, space_), axis_);
}

void MoveAxisTween::Apply(SceneObject& target, float progress) {
  Vec3 position = ReadPosition(target, space_);
  AxisOf(position, axis_) = from_ + (to_ - from_) * progress;
  WritePosition(target, space_, position);
}

}  // namespace engine
