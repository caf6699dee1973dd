#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// An object of a scene: a name, a tag, its own active flag, a transform, components and
// children. The scene owns its root objects; each object owns its children.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date as this object or a parent is shown, hidden or moved.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Showing calls enable on the components now active (creation first, the first time);
  // hiding calls disable and ends their routines.
  void SetActive(bool active);
  // Destroy was asked for; the object stays whole until the end of the frame.
  bool IsDestroyRequested() const { return destroyRequested_; }
  // Its destroy (or a parent's), asked for without a delay, is due at this frame's end: it
  // gets no more frame calls and its routines no longer resume.
  bool IsBeingDestroyed() const { return beingDestroyed_; }

  SceneObject* parent() const { return parent_; }
  // Moves this object under `parent` (or to the scene's roots), keeping its world position.
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  // Moves this object after its siblings (the roots, for a root), where a new child would go.
  void SetAsLastSibling();
  const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
  SceneObject& AddChild(std::string name);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* typed = ComponentCast::As<T>(component.get())) return typed;
    }
    return nullptr;
  }

  // This object first, then its children depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Collect(found, includeInactive, false);
    return found;
  }

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  void Attach(std::shared_ptr<Component> component);
  // Works out the active-in-hierarchy flag of this object and its children again.
  void RefreshActiveInHierarchy();
  std::shared_ptr<SceneObject> DetachFromParent();

  template <class T>
  void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& component : components_) {
      if (T* typed = ComponentCast::As<T>(component.get())) {
        found.push_back(typed);
        if (firstOnly) return;
      }
    }
    for (const auto& child : children_) {
      child->Collect(found, includeInactive, firstOnly);
      if (firstOnly && !found.empty()) return;
    }
  }

  Scene* scene_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool beingDestroyed_ = false;
  SceneObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<SceneObject>> children_;
};

}  // namespace engine
