#pragma once

#include "content/scenes/UpgradeArea.h"
#include "engine/scene/Scene.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The menus canvas, above the interface: the bottom menu with its five buttons, the six menu
// panels it switches, the bottom panel's layout and the settings. Built after the line's
// interface, whose sell buttons the bottom panel chooses from.
void BuildMenuArea(engine::Scene& scene, game::GameController& controller, game::UIManager& manager,
                   const UpgradeButtons& upgrades);

}  // namespace content
