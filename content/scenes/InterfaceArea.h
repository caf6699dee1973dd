#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The game scene's interface canvas: the balance and map labels, the power bar and tap meter,
// the progress panel, the hint arrows and the offer objects.
engine::SceneObject& BuildInterfaceArea(engine::Scene& scene, game::GameController& controller);

}  // namespace content
