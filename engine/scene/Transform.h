#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

// Where an object stands: position, rotation and scale relative to its parent. World values
// are derived through the parent chain and kept until this transform or a parent's changes,
// so a still object reads its place without walking the chain.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Moved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    Moved();
  }
  Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Moved();
  }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
  // The world scale, ignoring any skew that rotated parents would add.
  Vec3 lossyScale() const;

  // Moves on each time the world values are worked out again, so that whatever is derived from
  // them can be kept while it stays the same (read after `position()` or another world value).
  unsigned worldVersion() const { return worldVersion_; }

  // An interface element's transform (it holds a canvas or an interface rectangle).
  bool placesInterface() const { return interface_; }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Whether the interface layout kept for this object still holds. Keeping it for an object
  // keeps it for the objects above it first; a move, a new parent or a layout change drops it
  // for the object and everything under it.
  bool placementKept() const { return placementKept_; }
  void KeepPlacement() const { placementKept_ = true; }
  void DropPlacement();

 private:
  friend class SceneObject;

  // An interface element's transform: its moves are told to the scene.
  void MarkInterface() { interface_ = true; }
  void Moved() {
    if (interface_) NoteInterfaceMove();
    MarkWorldStale();
    DropPlacement();
  }
  void NoteInterfaceMove();
  // A stale transform's children are stale too, so the walk stops at one already stale.
  void MarkWorldStale();
  // Works out the kept world values again if they are stale, the parent's first.
  void RefreshWorld() const;

  SceneObject* owner_;
  bool interface_ = false;
  Vec3 localPosition_;
  Quaternion localRotation_;
  Vec3 localScale_ = Vec3::One();
  mutable bool worldStale_ = true;
  mutable Vec3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vec3 worldScale_ = Vec3::One();
  mutable bool placementKept_ = false;
  mutable unsigned worldVersion_ = 0;
};

}  // namespace engine
