#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Scene;

// One physics step of the scene: every live, non-kinematic rigid body gains gravity, moves by
// its velocity over `deltaTime` and is pushed out of any live box collider it entered; bodies
// that touch bodies are then pushed apart.
void StepPhysics(Scene& scene, float deltaTime);

// Tells the next step that a body of `radius` left `at` (hidden, destroyed or moved away by
// code), so that the sleeping bodies that rested on it wake.
void NoteBodyLeft(Vec3 at, float radius);

}  // namespace engine
