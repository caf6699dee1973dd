#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ShakePositionTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSpace.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Starts a tween of each kind on the current engine, for chaining:
//   LocalMoveAxis(box, Axis::X, 6.0f, d).OnComplete([] { ... });
// Every one eases out-quad unless told otherwise.
Tween& Move(SceneObject& target, Vec3 to, float duration);
Tween& LocalMove(SceneObject& target, Vec3 to, float duration);
Tween& MoveAxis(SceneObject& target, Axis axis, float to, float duration);
Tween& LocalMoveAxis(SceneObject& target, Axis axis, float to, float duration);
// World rotation to Euler angles, the shortest way.
Tween& Rotate(SceneObject& target, Vec3 eulerAngles, float duration);
Tween& Scale(SceneObject& target, Vec3 to, float duration);
Tween& ShakePosition(SceneObject& target, float duration, const ShakeSettings& settings);
// An interface element's anchored position (its RectTransform's).
Tween& AnchorMove(SceneObject& target, Vec2 to, float duration);
Tween& FadeColor(Graphic& graphic, Color to, float duration);

}  // namespace engine
