#pragma once

#include "engine/scene/Scene.h"

namespace content {

// Game scene 1, loaded again on every map change.
void BuildGameScene(engine::Scene& scene);

}  // namespace content
