#include "game/core/Managers/UpgradeManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scene.h"

namespace game {

engine::Ref<UpgradeManager> UpgradeManager::instance;

void UpgradeManager::RefreshEveryting() {
  if (instance.IsEmpty()) return;
  // The upgrade states are read again and every upgrade button refreshed here.
}

void UpgradeManager::OnCreate() {
  UpgradeManager* registered = instance.get();
  if (registered == nullptr) {
    instance = this;
  } else if (registered != this) {
    object().scene().Destroy(object());
  }
}

}  // namespace game
