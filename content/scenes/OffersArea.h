#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The timed offers beside the line (auto-tap, auto-sell and keep-it) and the hourly tasks'
// manager with the button of their panel, shown while the tasks run; returns that button.
engine::Button& BuildOffersArea(engine::SceneObject& canvas, game::GameController& controller);

// The tasks panel: three task rows and the countdown to the next draw; starts hidden. Its root
// is "TasksPanel".
engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas);
// The tasks button opens and closes the panel and puts the task badges out.
void ConnectTasksButton(engine::Button& button, engine::SceneObject& panel,
                        game::GameController& controller);

}  // namespace content
