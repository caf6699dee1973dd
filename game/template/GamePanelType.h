#pragma once

#include "engine/scene/Ref.h"

namespace game {

class LevelPanel;

// The looks of the level header.
enum class GamePanelType { Default = 0, ProgressBar = 1, Boxes = 2 };

// One header look present in the scene; which header class a pair holds is the scene's choice.
struct GamePanelPair {
  GamePanelType type = GamePanelType::Default;
  engine::Ref<LevelPanel> levelPanel;
};

}  // namespace game
