#include "game/template/LevelManager.h"

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

constexpr int kGameSceneIndex = 1;

}  // namespace

engine::Ref<LevelManager> LevelManager::instance;

void LevelManager::OnCreate() {
  CreateInstance();
  // A duplicate reads the number too, though it is on its way out.
  levelID = engine::GetStore().GetInt(kLevelIdKey, 0);
}

void LevelManager::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

void LevelManager::IncreaseLevelID() {
  levelID = engine::GetStore().GetInt(kLevelIdKey, engine::AddSaturating(levelID, 1));
}

void LevelManager::DecreaseLevelID() {
  levelID = engine::GetStore().GetInt(kLevelIdKey, engine::AddSaturating(levelID, -1));
}

void LevelManager::Restart() {
  engine::GetTweens().KillAll();
  engine::GetScenes().Load(kGameSceneIndex);
}

void LevelManager::ResetAndRestart() {
  engine::GetStore().DeleteAll();
  // The loading scene seeds these on a first launch; the reloaded game scene expects them.
  WriteStoredDate("KeepItDate", engine::GetClock().Now());
  WriteStoredDate("PlatBoxDate", engine::GetClock().Now());
  Restart();
}

}  // namespace game
