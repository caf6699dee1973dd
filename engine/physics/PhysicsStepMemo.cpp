/*
 * Replays a body's earlier step outcome when its inputs match bit for bit. Keep stores inputs and
 * outcome together, and Recall hands the outcome back only while the shared solids version is
 * still the one stored, so one increment outdates the records of all bodies.
 */
#include "engine/physics/PhysicsStepMemo.h"

#include <bit>
#include <cstdint>

namespace engine {
bool PhysicsStepMemo::Same(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

unsigned PhysicsStepMemo::solidsVersion_ = 0;

bool PhysicsStepMemo::Recall(RigidBody& body, const RigidBody::StepRecord& record, float deltaTime,
                             Vec3& position) {
  if (!record.known || record.solidsVersion != solidsVersion_) return false;
  // On a miss neither the position nor the body has been touched, so the caller can work the step
  // out from the same inputs.
  if (record.useGravity != body.useGravity || !Same(record.deltaTime, deltaTime) ||
      !Same(record.radius, body.radius) || !Same(record.groundGrip, body.groundGrip) ||
      !Same(record.bounciness, body.bounciness) || !Same(record.position, position) ||
      !Same(record.velocity, body.velocity)) {
    return false;
  }
  position = record.outPosition;
  body.velocity = record.outVelocity;
  return true;
}

void PhysicsStepMemo::Keep(const RigidBody& body, RigidBody::StepRecord& record, float deltaTime,
                           Vec3 from, Vec3 fromVelocity, Vec3 to) {
  record.known = true;
  record.solidsVersion = solidsVersion_;
  record.useGravity = body.useGravity;
  record.deltaTime = deltaTime;
  record.radius = body.radius;
  record.groundGrip = body.groundGrip;
  record.bounciness = body.bounciness;
  record.position = from;
  record.velocity = fromVelocity;
  record.outPosition = to;
  // The body must already carry its new velocity here; the one it began with comes in as
  // fromVelocity.
  record.outVelocity = body.velocity;
}

}  // namespace engine
