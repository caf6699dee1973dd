#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Managers/GameController.h"

namespace content {

// The production line in the world: the belt, the candy slots, the three blades, the box queue
// with its lid and closed box, the part templates, the line's labels and popups, and the place
// where sold boxes are stored.
void BuildLineArea(engine::Scene& scene, game::GameController& controller);

// The line's part of the interface canvas: both sell buttons, the platinum popup template, and
// the "MainCanvas" tag that popups are spawned under. Runs after the interface canvas exists.
void BuildLineInterface(engine::Scene& scene, game::GameController& controller);

}  // namespace content
