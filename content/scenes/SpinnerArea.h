#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The nine spinner slots beside the line, the spinner template with its level models, skins
// and materials, and the merge effect.
void BuildSpinnerArea(engine::Scene& scene, game::GameController& controller);

}  // namespace content
