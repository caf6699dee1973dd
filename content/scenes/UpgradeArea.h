#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The four upgrade buttons in one row above the bottom menu of the interface canvas, in one
// panel that covers the canvas (the camera moves it away at the windrose); returns the panel.
engine::SceneObject& BuildUpgradeArea(engine::SceneObject& canvas);

}  // namespace content
