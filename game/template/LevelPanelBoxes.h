#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/template/LevelBox.h"
#include "game/template/LevelPanel.h"

namespace game {

// The header as a row of level boxes for the group of five that holds the level.
class LevelPanelBoxes : public LevelPanel {
 public:
  // In the order they are numbered.
  std::vector<engine::Ref<LevelBox>> levelBoxes;

  // The first number of the row for a level: L - ((L - 1) % 5), truncating, so 1 for level 0.
  static int FirstLevelOfRow(int level);
  void SetPanel(int _levelID) override;
};

}  // namespace game
