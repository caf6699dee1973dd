/*
 * Interpolates all three coordinates from the position captured in Begin, so each step overwrites
 * any outside movement.
 */
#include "engine/tween/MoveTween.h"

#include "engine/tween/TransformAccess.h"

namespace engine {

void MoveTween::Begin(SceneObject& target) {
  from_ = ReadPosition(target, space_);
}

void MoveTween::Apply(SceneObject& target, float progress) {
  WritePosition(target, space_, LerpUnclamped(from_, to_, progress));
}

}  // namespace engine
