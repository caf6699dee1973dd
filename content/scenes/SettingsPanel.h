#pragma once

#include "engine/scene/SceneObject.h"
#include "game/UI/UIManager.h"

namespace content {

// The settings button at the top of the screen and the settings panel it opens: sound,
// vibration, language, privacy settings and restart. The panel is built last on the menus
// canvas, so it opens over any menu panel.
void BuildSettings(engine::SceneObject& canvas, game::UIManager& manager);

}  // namespace content
