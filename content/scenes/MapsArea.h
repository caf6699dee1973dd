#pragma once

#include "engine/scene/SceneObject.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/GameController.h"

namespace content {

// What the maps add to the interface once the menus are built: the world-rank label on `canvas`,
// the combined-upgrade button's view, and the progress panel's change buttons, which open the
// candies and the factories panels through the menus' `manager`.
void BuildMapsArea(engine::SceneObject& canvas, game::GameController& controller,
                   game::UIManager& manager);

}  // namespace content
