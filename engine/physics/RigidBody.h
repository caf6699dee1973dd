#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsStep.h"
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
//
// A body that stays near one spot for `kSleepDelay` falls asleep: the step leaves it where it lies,
// and awake bodies stop against it as against a collider. It wakes when code gives it a velocity
// or a force, moves its object or changes its settings, when a collider near it moves, comes or
// goes, when an awake body strikes it or moves away from under it, and when it is enabled again.
class RigidBody : public Component {
 public:
  // The one fixed physics step that a default-mode force acts over.
  static constexpr float kFixedStep = 0.02f;
  static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
  // A body that strays less than kSleepSpeed x kSleepDelay (world units) from one spot over
  // kSleepDelay seconds falls asleep, however it jostles in its place.
  static constexpr float kSleepSpeed = 0.1f;
  static constexpr float kSleepDelay = 0.5f;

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

  bool IsSleeping() const { return sleeping_; }
  void WakeUp();

 protected:
  // A body shown again (a reused one included) starts awake, with the velocity it was given.
  void OnEnable() override { WakeUp(); }
  // What rested on a body that goes away must fall.
  void OnDisable() override;

 private:
  friend void StepPhysics(Scene& scene, float deltaTime);

  // Counts the time the body has stayed near one spot, now that a step took it from `from` to
  // `at`, and puts it to sleep once that is long enough.
  void NoteStep(Vec3 from, Vec3 at, float deltaTime);
  // Whether code changed the body or moved its object since it fell asleep.
  bool DisturbedInSleep() const;

  bool sleeping_ = false;
  bool countingStill_ = false;
  Vec3 stillAt_;
  float stillTime_ = 0.0f;
  float lastSpeed_ = 0.0f;
  // What the body was as it fell asleep.
  Vec3 sleptAt_;
  float sleptRadius_ = 0.0f;
  bool sleptWithGravity_ = true;
  bool sleptTouching_ = false;
};

}  // namespace engine
