#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The registration every single-instance manager runs when the scene creates it: with no live
// instance it becomes the instance; a second copy destroys its own object. Returns whether
// `self` is the instance.
template <class T>
bool RegisterSingleInstance(engine::Ref<T>& instance, T& self) {
  if (!instance) {
    instance = engine::Ref<T>(self);
    return true;
  }
  if (instance.get() == &self) return true;
  self.object().scene().Destroy(self.object());
  return false;
}

}  // namespace game
