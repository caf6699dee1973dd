/*
 * Derives world values from local ones on demand. A change marks the subtree stale and drops its
 * kept placements; the next world read refreshes stale parents first, so several local changes
 * between reads cost one recalculation. World setters convert through the parent, then use the
 * local setters.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

float SafeInverse(float v) {
  // A zero scale flattens its axis, so the inverse gives 0 there instead of infinity.
  return v == 0.0f ? 0.0f : 1.0f / v;
}

}  // namespace

void Transform::NoteInterfaceMove() {
  owner_->scene().NoteLayoutChanged();
}

Transform* Transform::parent() const {
  SceneObject* parentObject = owner_->parent();
  return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkWorldStale();
}

void Transform::DropPlacement() {
  if (!placementKept_) return;
  placementKept_ = false;
  for (const auto& child : owner_->children()) child->transform().DropPlacement();
}

void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  if (const Transform* up = parent()) {
    up->RefreshWorld();
    // With an unrotated parent at x = 10 and scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
    worldPosition_ = up->TransformPoint(localPosition_);
    worldRotation_ = up->worldRotation_ * localRotation_;
    worldScale_ = Vec3::Scale(up->worldScale_, localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
  ++worldVersion_;
}

Vec3 Transform::position() const {
  RefreshWorld();
  return worldPosition_;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  SetLocalPosition(up != nullptr ? up->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  RefreshWorld();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* up = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(up != nullptr ? up->rotation().Inverse() * rotation : rotation);
}

Vec3 Transform::lossyScale() const {
  RefreshWorld();
  return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return position() + rotation().Rotate(Vec3::Scale(lossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse order, scale last: with an unrotated parent at x = 10 and
  // scale 2, 12 becomes (12 - 10) * 0.5 = 1.
  Vec3 unrotated = rotation().Inverse().Rotate(world - position());
  Vec3 scale = lossyScale();
  return {unrotated.x * SafeInverse(scale.x), unrotated.y * SafeInverse(scale.y),
          unrotated.z * SafeInverse(scale.z)};
}

}  // namespace engine
