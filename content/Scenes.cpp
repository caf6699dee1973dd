/*
 * Ties each scene's build index and name to the function that builds it.
 */
#include "content/Scenes.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "game/core/Scenes/LoadingSceneManager.h"

namespace content {

// The loading scene manager keeps its own copy of the index; differing values stop the build.
static_assert(kGameSceneIndex == game::LoadingSceneManager::kGameSceneIndex);

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kLoadingSceneIndex, "Loading", BuildLoadingScene);
  scenes.Register(kGameSceneIndex, "Game", BuildGameScene);
}

}  // namespace content
