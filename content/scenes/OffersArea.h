#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The timed offers beside the line (auto-tap, auto-sell and keep-it) and the hourly tasks'
// manager, on the interface canvas.
void BuildOffersArea(engine::SceneObject& canvas, game::GameController& controller);

}  // namespace content
