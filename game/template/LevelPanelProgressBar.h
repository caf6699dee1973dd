#pragma once

#include "engine/scene/Ref.h"
#include "game/template/LevelBox.h"
#include "game/template/LevelPanel.h"

namespace game {

// The header as two boxes: the level and the next one.
class LevelPanelProgressBar : public LevelPanel {
 public:
  engine::Ref<LevelBox> levelBox1;
  engine::Ref<LevelBox> levelBox2;

  void SetPanel(int _levelID) override;
};

}  // namespace game
