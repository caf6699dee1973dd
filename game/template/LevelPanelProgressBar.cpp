/*
 * Fills two level boxes, the given level marked active and the number after it, and skips a
 * missing box.
 */
#include "game/template/LevelPanelProgressBar.h"

#include "engine/math/Saturating.h"

namespace game {

void LevelPanelProgressBar::SetPanel(int _levelID) {
  levelID = _levelID;
  if (LevelBox* box = levelBox1.get()) {
    box->SetLevelText(_levelID);
    box->SetType(LevelBoxType::Active);
  }
  if (LevelBox* box = levelBox2.get()) box->SetLevelText(engine::AddSaturating(_levelID, 1));
}

}  // namespace game
