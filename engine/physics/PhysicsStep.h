#pragma once

namespace engine {

class Scene;

// One physics step of the scene: every live, non-kinematic rigid body gains gravity, moves by
// its velocity over `deltaTime` and is pushed out of any live box collider it entered; bodies
// that touch bodies are then pushed apart.
void StepPhysics(Scene& scene, float deltaTime);

}  // namespace engine
