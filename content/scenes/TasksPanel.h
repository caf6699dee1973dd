#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The tasks panel on the menus canvas, hidden: the three task rows (in progress with the
// sentence, bar and count; the claim button; the claimed mark) and the countdown to the next
// draw. Returns its root, "TasksPanel".
engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas);

}  // namespace content
