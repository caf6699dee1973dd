#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/template/LevelPanel.h"

namespace game {

// The header as the text "LEVEL " and the number.
class LevelPanelText : public LevelPanel {
 public:
  engine::Ref<engine::Text> levelText;

  void SetPanel(int _levelID) override;
};

}  // namespace game
