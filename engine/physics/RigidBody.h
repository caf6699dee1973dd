#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// How a one-off force changes a body's velocity.
enum class ForceMode {
  Force,           // force x one fixed step / mass
  Impulse,         // force / mass
  VelocityChange,  // force as it is
};

// A body that falls and flies. The physics step moves its object by its velocity every frame,
// pulls it down by gravity, and stops it against the static box colliders of the scene. It is
// a circle of `radius` in the x-y plane; bodies that touch bodies push each other apart.
class RigidBody : public Component {
 public:
  // The one fixed physics step that a default-mode force acts over.
  static constexpr float kFixedStep = 0.02f;
  static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

  Vec3 velocity;
  float mass = 1.0f;
  bool useGravity = true;
  // Moved only by its transform (tweens, code); the physics step leaves it alone.
  bool isKinematic = false;
  // How far from its centre the body touches a collider, in world units.
  float radius = 0.1f;
  // The share of the sideways speed kept per second while resting on a collider's top.
  float groundGrip = 0.02f;
  // The share of the speed into a collider that comes back out of it.
  float bounciness = 0.0f;
  // Pushes and is pushed by the other bodies that do, so that a heap of them piles up.
  bool touchesBodies = false;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
};

}  // namespace engine
