#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// An interface element that follows a world object on screen, a little above it.
class Progress : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;

 protected:
  void OnFrame() override;
};

}  // namespace game
