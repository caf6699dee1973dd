#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The timed offers beside the line: auto-tap, auto-sell and keep-it, and the hourly tasks with
// their panel, on the interface canvas.
void BuildOffersArea(engine::SceneObject& canvas, game::GameController& controller);

// The tasks panel: three task rows and the countdown to the next draw; starts hidden. Its root
// is "TasksPanel".
engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas);

}  // namespace content
