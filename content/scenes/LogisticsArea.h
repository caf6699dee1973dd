#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The floor beside the line: the panning camera's controller and arrows, the warehouse stack
// and the truck on the right, the windrose on the left, and the platinum box popup.
// `upgradesPanel` is what the camera moves out of sight at the windrose.
void BuildLogisticsArea(engine::Scene& scene, game::GameController& controller,
                        engine::SceneObject& canvas, engine::SceneObject& upgradesPanel);

// The parts, each in its own file.
void BuildTruckSide(engine::Scene& scene, game::GameController& controller,
                    engine::SceneObject& canvas);
void BuildWindrose(engine::Scene& scene, game::GameController& controller,
                   engine::SceneObject& canvas);
void BuildPlatBoxPopup(game::GameController& controller);

}  // namespace content
