#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The world part of the game scene: the camera, the factory floor and the production line.
void BuildFloorArea(engine::Scene& scene, game::GameController& controller);

}  // namespace content
