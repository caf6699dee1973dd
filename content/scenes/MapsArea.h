#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// What the maps add to the interface: the world-rank label on `canvas`, the texts of the change
// buttons, the combined-upgrade button's view and, on a canvas of its own above the rest, the
// factories panel (opened by the factories button and the progress panel's change-map button).
// Runs after the buttons are built.
void BuildMapsArea(engine::Scene& scene, engine::SceneObject& canvas,
                   game::GameController& controller);

}  // namespace content
