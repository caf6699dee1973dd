#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

// Where an object stands: position, rotation and scale relative to its parent. World values
// are derived through the parent chain.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
  Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quaternion::FromEuler(degrees); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
  // The world scale, ignoring any skew that rotated parents would add.
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  SceneObject* owner_;
  Vec3 localPosition_;
  Quaternion localRotation_;
  Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
