/*
 * Starts tweens through the current engine's manager, which reuses an ended tween of the same type
 * or allocates one, then appends it to its running list. The manager keeps ownership; the returned
 * reference serves to set easing, delay or completion straight after the start. An ended tween's
 * object can be started again by a later call, so a reference kept past the end may come to
 * control another animation.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/tween/AnchorMoveTween.h"
#include "engine/tween/ColorTween.h"
#include "engine/tween/MoveAxisTween.h"
#include "engine/tween/MoveTween.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/ScaleTween.h"

namespace engine {

// The start position is read on the first update after any delay, not during this call.
Tween& Move(SceneObject& target, Vec3 to, float duration) {
  return GetTweens().Start<MoveTween>(Ref<SceneObject>(target), to, duration, Space::World);
}

Tween& LocalMove(SceneObject& target, Vec3 to, float duration) {
  return GetTweens().Start<MoveTween>(Ref<SceneObject>(target), to, duration, Space::Local);
}

Tween& MoveAxis(SceneObject& target, Axis axis, float to, float duration) {
  return GetTweens().Start<MoveAxisTween>(Ref<SceneObject>(target), axis, to, duration,
                                          Space::World);
}

Tween& LocalMoveAxis(SceneObject& target, Axis axis, float to, float duration) {
  return GetTweens().Start<MoveAxisTween>(Ref<SceneObject>(target), axis, to, duration,
                                          Space::Local);
}

// The angles become a quaternion at once, so full turns are lost: from zero, 370 degrees about one
// axis turns by only 10.
Tween& Rotate(SceneObject& target, Vec3 eulerAngles, float duration) {
  return GetTweens().Start<RotateTween>(Ref<SceneObject>(target), eulerAngles, duration,
                                        Space::World);
}

Tween& Scale(SceneObject& target, Vec3 to, float duration) {
  return GetTweens().Start<ScaleTween>(Ref<SceneObject>(target), to, duration);
}

// The tween stores its own copy of the settings, so the caller's need not outlive this call.
Tween& ShakePosition(SceneObject& target, float duration, const ShakeSettings& settings) {
  return GetTweens().Start<ShakePositionTween>(Ref<SceneObject>(target), duration, settings);
}

Tween& AnchorMove(SceneObject& target, Vec2 to, float duration) {
  return GetTweens().Start<AnchorMoveTween>(Ref<SceneObject>(target), to, duration);
}

Tween& FadeColor(Graphic& graphic, Color to, float duration) {
  return GetTweens().Start<ColorTween>(graphic, to, duration);
}

}  // namespace engine
