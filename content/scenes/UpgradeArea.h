#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The four upgrade buttons in one row above the bottom menu of the interface canvas.
void BuildUpgradeArea(engine::SceneObject& canvas);

}  // namespace content
