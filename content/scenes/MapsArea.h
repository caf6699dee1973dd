#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// What the maps add to the interface on `canvas`: the world-rank label, the factories panel
// (opened by the factories button and the progress panel's change-map button), the texts of the
// change buttons and the combined-upgrade button's view. Runs after the buttons are built.
void BuildMapsArea(engine::SceneObject& canvas, game::GameController& controller);

}  // namespace content
