#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The rewards of game scene 1 on the interface canvas: offline income with its popup, the
// daily-reward panel, the challenge popup that the sale opens, and the challenges and shop
// panels (built hidden). Runs after the line and its interface exist, so that its popups draw
// over them.
void BuildRewardsArea(engine::Scene& scene, engine::SceneObject& canvas,
                      game::GameController& controller);

}  // namespace content
