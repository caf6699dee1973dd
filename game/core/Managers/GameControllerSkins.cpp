#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/Fabric.h"

namespace game {

void GameController::SetSpinnerCharSkin() {
  // The skins will read "SpinCharSkinID" here and show that character on every spinner.
}

void GameController::SetBladeSkin() {
  bladeSkinID = engine::GetStore().GetInt("BladeSkinID", 0);
  if (Fabric* line = fabric.get()) line->SetBladeSkin(bladeSkinID);
}

}  // namespace game
