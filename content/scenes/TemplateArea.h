#pragma once

#include "engine/scene/Scene.h"
#include "game/UI/UIManager.h"

namespace content {

// The level template of game scene 1: the level header under the progress panel (the row of
// five level boxes; the two-box bar and the text look are there too, hidden), the win, fail
// and bonus panels with the coin-fly effect, and the rank popup's manager with its data and
// popup template. Only the header shows in play; the rest waits for a level end.
void BuildTemplateArea(engine::Scene& scene, engine::SceneObject& interface, game::UIManager& ui);

}  // namespace content
