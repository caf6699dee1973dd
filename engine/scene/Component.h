#pragma once

#include <memory>

#include "engine/loop/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// The base of every behaviour. The scene calls the lifecycle hooks: creation (once, when the
// object is first active), enable and disable (as the object is shown and hidden or the
// component switched), the first frame (before the first every-frame call), every frame, and
// destroy.
class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled: the component receives its frame calls.
  bool IsActiveAndEnabled() const { return live_; }

  // Starts a routine owned by this component: it runs at once up to its first wait and ends
  // when the object is hidden or destroyed, or when stopped through its handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Scene;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool hadFirstFrame_ = false;
};

}  // namespace engine
