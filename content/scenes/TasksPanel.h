#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The tasks panel on the menus canvas, hidden: the three task rows (in progress with the
// sentence, bar and count; the claim button; the claimed mark) and the countdown to the next
// draw. Returns its root, "TasksPanel".
engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas);

// The new-task and task-completed badges at the top right corner of the tasks button,
// hidden until the tasks light them.
void BuildTaskBadges(engine::SceneObject& tasksButton, game::GameController& controller);

}  // namespace content
