#pragma once

#include <memory>

#include "engine/loop/Routine.h"
#include "engine/scene/ComponentCast.h"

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
  // The base hook only notes that this type has no every-frame step, so that the frame pass
  // leaves the component out from then on; an override does not call it.
  virtual void OnFrame() { noFrameStep_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Whether this component lays out an interface element, so that moving its object moves the
  // interface (the event system then looks at what is under the pointers again).
  virtual bool PlacesInterface() const { return false; }
  // Tells the scene that the interface moved, or that the order of what it draws changed;
  // nothing before the component is on an object.
  void NoteInterfaceMoved() const;
  void NoteDrawOrderChanged() const;

 private:
  friend class SceneObject;
  friend class Scene;
  friend class ComponentCast;

  SceneObject* object_ = nullptr;
  int typeNumber_ = -1;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool hadFirstFrame_ = false;
  bool noFrameStep_ = false;
};

template <class T>
T* ComponentCast::As(Component* component) {
  if (component == nullptr) return nullptr;
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(component);
  } else {
    if (component->typeNumber_ < 0) component->typeNumber_ = TypeNumber(typeid(*component));
    const auto number = static_cast<std::size_t>(component->typeNumber_);
    std::vector<Answer>& answers = answers_<T>;
    if (number >= answers.size()) answers.resize(number + 1, Answer::Unknown);
    Answer& answer = answers[number];
    if (answer == Answer::Unknown) {
      answer = dynamic_cast<T*>(component) != nullptr ? Answer::Yes : Answer::No;
    }
    return answer == Answer::Yes ? static_cast<T*>(component) : nullptr;
  }
}

}  // namespace engine
