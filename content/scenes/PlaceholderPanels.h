#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The menu panels whose rows other parts of the game fill: each builds its titled frame on the
// menus canvas, hidden, and returns the panel's root object.
engine::SceneObject& BuildChallengesPanel(engine::SceneObject& canvas);
engine::SceneObject& BuildShopPanel(engine::SceneObject& canvas);
engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas);

}  // namespace content
