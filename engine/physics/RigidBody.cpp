/*
 * Applies forces to a body and decides when it sleeps. Each noted step either restarts the count
 * of still time or adds to it, and a full count stores a snapshot that DisturbedInSleep later
 * compares with the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsStep.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // A mass of zero or less makes Force and Impulse add nothing; VelocityChange still works.
  float inverseMass = mass > 0.0f ? 1.0f / mass : 0.0f;
  switch (mode) {
    case ForceMode::Force:
      velocity = velocity + force * (kFixedStep * inverseMass);
      break;
    case ForceMode::Impulse:
      velocity = velocity + force * inverseMass;
      break;
    case ForceMode::VelocityChange:
      velocity = velocity + force;
      break;
  }
  WakeUp();
}

void RigidBody::WakeUp() {
  sleeping_ = false;
  countingStill_ = false;
}

void RigidBody::OnDisable() {
  if (touchesBodies) NoteBodyLeft(object().transform().position(), radius);
  WakeUp();
}

void RigidBody::NoteStep(Vec3 from, Vec3 at, float deltaTime) {
  lastSpeed_ = deltaTime > 0.0f ? (at - from).Length() / deltaTime : 0.0f;
  const float stray = kSleepSpeed * kSleepDelay;
  Vec3 d = at - stillAt_;
  // Distance is measured from the anchor, not the last step, so slow drift restarts the count once
  // it passes 0.1 x 0.5 = 0.05 units.
  if (!countingStill_ || d.x * d.x + d.y * d.y + d.z * d.z > stray * stray) {
    countingStill_ = true;
    stillAt_ = at;
    stillTime_ = 0.0f;
    return;
  }
  stillTime_ += deltaTime;
  if (stillTime_ < kSleepDelay) return;
  sleeping_ = true;
  // Any velocity left here would count as a disturbance and wake the body.
  velocity = Vec3{};
  lastSpeed_ = 0.0f;
  sleptAt_ = object().transform().position();
  sleptRadius_ = radius;
  sleptWithGravity_ = useGravity;
  sleptTouching_ = touchesBodies;
}

bool RigidBody::DisturbedInSleep() const {
  return velocity != Vec3{} || radius != sleptRadius_ || useGravity != sleptWithGravity_ ||
         touchesBodies != sleptTouching_ || object().transform().position() != sleptAt_;
}

}  // namespace engine
