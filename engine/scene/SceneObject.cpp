/*
 * Changes the object tree and keeps each object's active-in-hierarchy flag in step with it.
 * Showing, hiding and moving share one pattern: note the effective state, make the change, refresh
 * the flags of the whole subtree, then have the scene activate or deactivate the object only if
 * its state flipped. A new component is linked to its object before the scene hears of it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

void SceneObject::RefreshActiveInHierarchy() {
  // Reads the parent's kept flag, so a parent must be refreshed before its children, as this
  // top-down walk does.
  activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  bool isActive = ActiveInHierarchy();
  // Under a hidden parent both states are false, so only activeSelf_ changes and the scene is not
  // told.
  if (!wasActive && isActive) {
    scene_->Activate(*this);
  } else if (wasActive && !isActive) {
    scene_->Deactivate(*this);
  }
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto child = std::make_shared<SceneObject>(*scene_, std::move(name));
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  children_.push_back(child);
  return *child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // Read before detaching, as world values derive from the old parent chain.
  Vec3 worldPosition = transform_.position();
  Quaternion worldRotation = transform_.rotation();
  bool wasActive = ActiveInHierarchy();
  std::shared_ptr<SceneObject> self = DetachFromParent();
  if (parent != nullptr) {
    parent->children_.push_back(self);
    parent_ = parent;
  } else {
    scene_->AdoptRoot(self);
  }
  transform_.MarkWorldStale();
  transform_.DropPlacement();
  // The local scale is left alone, so the world scale follows the new parent's even when the
  // position is kept.
  if (keepWorldPosition) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
  }
  RefreshActiveInHierarchy();
  scene_->NoteOrderChanged();
  bool isActive = ActiveInHierarchy();
  if (!wasActive && isActive) scene_->Activate(*this);
  if (wasActive && !isActive) scene_->Deactivate(*this);
}

void SceneObject::SetAsLastSibling() {
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto at = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& sibling) { return sibling.get() == this; });
  if (at == siblings.end() || std::next(at) == siblings.end()) return;
  // Moves one entry to the end and keeps the others' order: B in A, B, C, D gives A, C, D, B.
  std::rotate(at, std::next(at), siblings.end());
  // A hidden object has no live component, so its move leaves every live list in order.
  if (ActiveInHierarchy()) scene_->NoteOrderChanged();
}

std::shared_ptr<SceneObject> SceneObject::DetachFromParent() {
  // Keeps the object alive once the erase drops the sibling list's reference.
  std::shared_ptr<SceneObject> self = shared_from_this();
  auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
  parent_ = nullptr;
  return self;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  component->object_ = this;
  component->typeNumber_ = ComponentCast::TypeNumber(typeid(*component));
  if (component->PlacesInterface()) {
    transform_.MarkInterface();
    transform_.DropPlacement();
  }
  // Room for a few at the first: most objects carry up to four, and a list grown one by one
  // would allocate again at the second and the third.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(component);
  scene_->ComponentAdded(*component);
}

}  // namespace engine
