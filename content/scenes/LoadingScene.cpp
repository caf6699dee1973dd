/*
 * Puts a single object into the given scene, carrying the LoadingSceneManager component.
 */
#include "content/scenes/LoadingScene.h"

#include "game/core/Scenes/LoadingSceneManager.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene) {
  scene.CreateObject("LoadingSceneManager").AddComponent<game::LoadingSceneManager>();
}

}  // namespace content
