/*
 * Gives the renderer its map's material once, on the first frame; without a controller, a renderer
 * or a matching entry, the material it already has stays.
 */
#include "game/floor/MapLook.h"

#include "game/core/Managers/GameController.h"

namespace game {

void MapLook::OnFirstFrame() {
  const GameController* controller = GameController::instance.get();
  engine::ShapeRenderer* renderer = target.get();
  if (controller == nullptr || renderer == nullptr) return;
  int entry = GameController::MapLookEntry(controller->mapID,
                                           controller->baseConfig.spaceLevelOnTwoEnabled);
  if (entry >= 0 && entry < static_cast<int>(materials.size()))
    renderer->SetSharedMaterial(materials[entry]);
}

}  // namespace game
