#pragma once

#include "engine/scene/Component.h"
#include "game/template/ScorePanel.h"

namespace game {

// A sample of the level end flow: on its first frame it starts a level and ends it at once.
// No scene carries it; the developer page adds it to the running scene.
class Example : public engine::Component {
 public:
  // Which end it plays; a win with the plain score unless told otherwise.
  bool isWin = true;
  ScorePanel panel = ScorePanel::Basic;

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
