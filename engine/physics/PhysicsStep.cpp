#include "engine/physics/PhysicsStep.h"

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Solid {
  Vec2 min;
  Vec2 max;
};

// Pushes the body out along the shallower side of its overlap and turns back its motion into
// the collider (by its bounciness); touching a top also brakes its sideways slide.
void PushOut(RigidBody& body, Vec3& position, const Solid& solid, float deltaTime) {
  float r = body.radius;
  float left = position.x - (solid.min.x - r);
  float right = (solid.max.x + r) - position.x;
  float below = position.y - (solid.min.y - r);
  float above = (solid.max.y + r) - position.y;
  if (left <= 0.0f || right <= 0.0f || below <= 0.0f || above <= 0.0f) return;
  float shallowest = std::min(std::min(left, right), std::min(below, above));
  if (shallowest == above) {
    position.y = solid.max.y + r;
    if (body.velocity.y < 0.0f) body.velocity.y *= -body.bounciness;
    float kept = std::pow(body.groundGrip, deltaTime);
    body.velocity.x *= kept;
    body.velocity.z *= kept;
  } else if (shallowest == below) {
    position.y = solid.min.y - r;
    if (body.velocity.y > 0.0f) body.velocity.y *= -body.bounciness;
  } else if (shallowest == left) {
    position.x = solid.min.x - r;
    if (body.velocity.x > 0.0f) body.velocity.x *= -body.bounciness;
  } else {
    position.x = solid.max.x + r;
    if (body.velocity.x < 0.0f) body.velocity.x *= -body.bounciness;
  }
}

}  // namespace

void StepPhysics(Scene& scene, float deltaTime) {
  std::vector<RigidBody*> bodies = scene.FindObjectsOfType<RigidBody>();
  if (bodies.empty()) return;
  std::vector<Solid> solids;
  for (BoxCollider* collider : scene.FindObjectsOfType<BoxCollider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    BoxCollider::Bounds bounds = collider->WorldBounds();
    solids.push_back({bounds.min, bounds.max});
  }
  for (RigidBody* body : bodies) {
    if (body->isKinematic || !body->IsActiveAndEnabled()) continue;
    if (body->useGravity) body->velocity = body->velocity + RigidBody::kGravity * deltaTime;
    Vec3 position = body->object().transform().position() + body->velocity * deltaTime;
    for (const Solid& solid : solids) PushOut(*body, position, solid, deltaTime);
    body->object().transform().SetPosition(position);
  }
}

}  // namespace engine
