#pragma once

#include "engine/scene/SceneManager.h"

namespace content {

constexpr int kLoadingSceneIndex = 0;
constexpr int kGameSceneIndex = 1;

// Registers the loading scene and game scene 1 under their build indexes.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
