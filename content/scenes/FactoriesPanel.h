#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The factories panel: a titled list of the twelve maps, one FactoryUIItem row each, with a close
// button. Built hidden on `canvas`; returns its root object, "FactoriesPanel".
engine::SceneObject& BuildFactoriesPanel(engine::SceneObject& canvas);

}  // namespace content
