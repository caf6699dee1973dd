#include "engine/physics/RigidBody.h"

namespace engine {

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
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
}

}  // namespace engine
