#pragma once

#include "engine/scene/Component.h"

namespace game {

// The base of the level header's looks.
class LevelPanel : public engine::Component {
 public:
  int levelID = 0;

  virtual void SetPanel(int _levelID) = 0;
  void SetLevelID(int _levelID) { levelID = _levelID; }
};

}  // namespace game
