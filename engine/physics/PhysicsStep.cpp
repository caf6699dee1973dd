#include "engine/physics/PhysicsStep.h"

#include <algorithm>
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

struct Moved {
  RigidBody* body;
  Vec3 position;
};

// Circles that overlap move apart by half the overlap each and stop closing in on each other.
// A sweep along x keeps this near linear in the number of bodies.
void SeparateBodies(std::vector<Moved>& moved) {
  // Kept for its storage, as are the lists of the step below.
  static std::vector<Moved*> touching;
  touching.clear();
  for (Moved& m : moved) {
    if (m.body->touchesBodies) touching.push_back(&m);
  }
  std::sort(touching.begin(), touching.end(),
            [](const Moved* a, const Moved* b) { return a->position.x < b->position.x; });
  for (std::size_t i = 0; i < touching.size(); ++i) {
    Moved& a = *touching[i];
    for (std::size_t j = i + 1; j < touching.size(); ++j) {
      Moved& b = *touching[j];
      float reach = a.body->radius + b.body->radius;
      if (b.position.x - a.position.x >= reach) break;
      float dx = b.position.x - a.position.x;
      float dy = b.position.y - a.position.y;
      float distance = std::sqrt(dx * dx + dy * dy);
      if (distance >= reach) continue;
      Vec2 normal = distance > 1e-6f ? Vec2{dx / distance, dy / distance} : Vec2{0.0f, 1.0f};
      float push = (reach - distance) * 0.5f;
      a.position = a.position - Vec3{normal.x, normal.y, 0.0f} * push;
      b.position = b.position + Vec3{normal.x, normal.y, 0.0f} * push;
      float closing = (b.body->velocity.x - a.body->velocity.x) * normal.x +
                      (b.body->velocity.y - a.body->velocity.y) * normal.y;
      if (closing >= 0.0f) continue;
      Vec3 change = Vec3{normal.x, normal.y, 0.0f} * (closing * 0.5f);
      a.body->velocity = a.body->velocity + change;
      b.body->velocity = b.body->velocity - change;
    }
  }
}

}  // namespace

void StepPhysics(Scene& scene, float deltaTime) {
  static std::vector<Solid> solids;
  static std::vector<Moved> moved;
  solids.clear();
  moved.clear();
  for (BoxCollider* collider : scene.Live<BoxCollider>()) {
    BoxCollider::Bounds bounds = collider->WorldBounds();
    solids.push_back({bounds.min, bounds.max});
  }
  ComponentList<RigidBody> bodies = scene.Live<RigidBody>();
  for (RigidBody* body : bodies) {
    if (body->isKinematic) continue;
    if (body->useGravity) body->velocity = body->velocity + RigidBody::kGravity * deltaTime;
    Vec3 position = body->object().transform().position() + body->velocity * deltaTime;
    for (const Solid& solid : solids) PushOut(*body, position, solid, deltaTime);
    moved.push_back({body, position});
  }
  SeparateBodies(moved);
  for (Moved& m : moved) {
    // A body pushed by another must not end inside a solid.
    if (m.body->touchesBodies) {
      for (const Solid& solid : solids) PushOut(*m.body, m.position, solid, 0.0f);
    }
    m.body->object().transform().SetPosition(m.position);
  }
}

}  // namespace engine
