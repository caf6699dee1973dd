/*
 * Passes a component's requests on to whoever keeps the state: its object for the transform, the
 * scene for switching, layout and draw order, and the engine for routines.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform& Component::transform() const {
  return object_->transform();
}

// The flag changes before the scene is told, because ComponentSwitched reads it to choose between
// enabling and disabling. Setting the value it already has makes no call.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->scene().ComponentSwitched(*this);
}

void Component::NoteInterfaceMoved() const {
  if (object_ == nullptr) return;
  object_->transform().DropPlacement();
  object_->scene().NoteLayoutChanged();
}

void Component::NoteDrawOrderChanged() const {
  if (object_ != nullptr) object_->scene().NoteOrderChanged();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->ActiveInHierarchy()) {
    Engine::Current().services().log->Warning("A routine cannot start on the hidden object " +
                                              object_->name());
    return {};
  }
  return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  Engine::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  Engine::Current().routines().StopOwnedBy(this);
}

}  // namespace engine
