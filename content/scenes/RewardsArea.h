#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The rewards of game scene 1: offline income with its popup, the daily-reward panel and the
// challenge popup that the sale opens. They stand on the popup canvas, above the interface and
// the menus, which takes the "MainCanvas" tag that popups are spawned under. Runs after the
// line and the menus exist. (The challenges and shop panels are built with the menus.)
void BuildRewardsArea(engine::Scene& scene, game::GameController& controller);

}  // namespace content
