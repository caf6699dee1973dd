#include "game/template/LevelManager.h"

#include "engine/Engine.h"
#include "game/core/Managers/SingleInstance.h"

namespace game {
namespace {

constexpr int kGameSceneIndex = 1;

}  // namespace

engine::Ref<LevelManager> LevelManager::instance;

void LevelManager::OnCreate() {
  CreateInstance();
}

void LevelManager::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

void LevelManager::Restart() {
  engine::GetTweens().KillAll();
  engine::GetScenes().Load(kGameSceneIndex);
}

}  // namespace game
