#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The factories menu panel: the twelve maps, one FactoryUIItem row each. Built hidden on the
// menus canvas; returns its root object, "FactoriesPanel".
engine::SceneObject& BuildFactoriesPanel(engine::SceneObject& canvas);

}  // namespace content
