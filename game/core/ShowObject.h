#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Shows or hides a linked object; a link whose object is gone is left alone.
inline void Show(engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  Show(object.get(), shown);
}

}  // namespace game
