#include "game/UI/UIManager.h"

#include "engine/scene/Scene.h"
#include "game/UI/UpgradeObject.h"
#include "game/core/Managers/SingleInstance.h"

namespace game {

engine::Ref<UIManager> UIManager::instance;

void UIManager::OnCreate() {
  if (!RegisterSingleInstance(instance, *this)) return;
  ConnectCurrencyEffect();
  InitGamePanel();
}

void UIManager::RefreshUpgradeUIs() {
  for (engine::SceneObject* tagged : object().scene().FindAllByTag(UpgradeObject::kTag)) {
    if (UpgradeObject* view = tagged->GetComponent<UpgradeObject>()) view->RefreshUI();
  }
}

}  // namespace game
