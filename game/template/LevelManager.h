#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The level-game manager of the game scene. For now it carries only the scene reload that the
// map shortcuts use; the level number, its header and the end flow arrive with the level
// template.
class LevelManager : public engine::Component {
 public:
  static engine::Ref<LevelManager> instance;

  void CreateInstance();
  // Stops every running tween without completing it, then reloads the game scene.
  void Restart();

 protected:
  void OnCreate() override;
};

}  // namespace game
