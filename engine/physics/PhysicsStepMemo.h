#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// The physics step's outcomes of a body kept with their inputs. Each outcome is a fixed
// function of the body's place, velocity and settings, the frame time and the colliders, so a
// body that meets exactly the same inputs again (a part lying still in its box) gets exactly the
// same outcome back without the collider tests; anything that differs in a single bit works
// it out anew.
class PhysicsStepMemo {
 public:
  // Bit for bit: a zero's sign and a NaN count as the step would see them.
  static bool Same(float a, float b);
  static bool Same(Vec3 a, Vec3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

  // The colliders' bounds changed: every kept outcome is out of date.
  static void SolidsChanged() { ++solidsVersion_; }

  // The move (gravity, velocity, push out of the colliders) and the settle after bodies pushed
  // each other (out of the colliders again).
  static bool RecallMove(RigidBody& body, float deltaTime, Vec3& position) {
    return Recall(body, body.moveRecord_, deltaTime, position);
  }
  static void KeepMove(RigidBody& body, float deltaTime, Vec3 from, Vec3 fromVelocity, Vec3 to) {
    Keep(body, body.moveRecord_, deltaTime, from, fromVelocity, to);
  }
  static bool RecallSettle(RigidBody& body, Vec3& position) {
    return Recall(body, body.settleRecord_, 0.0f, position);
  }
  static void KeepSettle(RigidBody& body, Vec3 from, Vec3 fromVelocity, Vec3 to) {
    Keep(body, body.settleRecord_, 0.0f, from, fromVelocity, to);
  }

 private:
  static bool Recall(RigidBody& body, const RigidBody::StepRecord& record, float deltaTime,
                     Vec3& position);
  static void Keep(const RigidBody& body, RigidBody::StepRecord& record, float deltaTime, Vec3 from,
                   Vec3 fromVelocity, Vec3 to);

  static unsigned solidsVersion_;
};

}  // namespace engine
