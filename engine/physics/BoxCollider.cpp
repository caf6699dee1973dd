/*
 * Turns a collider's size and centre into world bounds, reusing the last result until the
 * transform's version, the size or the centre differs.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

BoxCollider::Bounds BoxCollider::WorldBounds() const {
  const Transform& place = object().transform();
  Vec3 scale = place.lossyScale();
  if (kept_ && kept_->worldVersion == place.worldVersion() && kept_->size == size &&
      kept_->center == center) {
    return kept_->bounds;
  }
  Vec3 middle = place.TransformPoint({center.x, center.y, 0.0f});
  // A mirrored (negative) scale must not swap min and max: size 2 at scale -3 gives half 3.
  Vec2 half{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
  Bounds bounds{{middle.x - half.x, middle.y - half.y}, {middle.x + half.x, middle.y + half.y}};
  kept_ = Kept{place.worldVersion(), size, center, bounds};
  return bounds;
}

}  // namespace engine
