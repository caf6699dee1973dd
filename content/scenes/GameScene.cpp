#include "content/scenes/GameScene.h"

#include "content/AmountTable.h"
#include "content/Palette.h"
#include "content/scenes/FloorArea.h"
#include "content/scenes/InterfaceArea.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"

namespace content {

void BuildGameScene(engine::Scene& scene) {
  // The controller comes first in scene order, so its first frame restores the saved state
  // before any other component's first frame reads it.
  auto& controller = scene.CreateObject("GameController").AddComponent<game::GameController>();

  engine::SceneObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<game::GameManager>();
  managers.AddComponent<game::CurrencyManager>();
  managers.AddComponent<game::AmountManager>(DefaultAmountTable());
  ApplyPalette(managers.AddComponent<game::ColorPicker>());
  managers.AddComponent<game::UpgradeManager>();

  BuildFloorArea(scene, controller);
  BuildInterfaceArea(scene, controller);
}

}  // namespace content
