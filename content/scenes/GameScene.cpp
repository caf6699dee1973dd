#include "content/scenes/GameScene.h"

#include "content/AmountTable.h"
#include "content/Palette.h"
#include "content/UpgradeEntries.h"
#include "content/scenes/FloorArea.h"
#include "content/scenes/InterfaceArea.h"
#include "content/scenes/LineArea.h"
#include "content/scenes/MapsArea.h"
#include "content/scenes/MenuArea.h"
#include "content/scenes/RewardsArea.h"
#include "content/scenes/SpinnerArea.h"
#include "content/scenes/TemplateArea.h"
#include "content/scenes/UpgradeArea.h"
#include "game/UI/StatManager.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/devtools/DemoScr.h"
#include "game/template/LevelManager.h"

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
  managers.AddComponent<game::UpgradeManager>(UpgradeEntries());
  // The level manager registers before the interface manager's creation reads it to fill the
  // level header.
  managers.AddComponent<game::LevelManager>();
  auto& interfaceManager = managers.AddComponent<game::UIManager>();
  managers.AddComponent<game::StatManager>();

  BuildFloorArea(scene, controller);
  BuildSpinnerArea(scene, controller);
  engine::SceneObject& interface = BuildInterfaceArea(scene, controller);
  UpgradeButtons upgrades = BuildUpgradeArea(interface);
  BuildLineInterface(scene, controller);
  BuildMenuArea(scene, controller, interfaceManager, upgrades);
  BuildMapsArea(interface, controller, interfaceManager);
  BuildTemplateArea(scene, interface, interfaceManager);
  // The developer screenshot key (the secondary mouse button).
  scene.CreateObject("DemoScr").AddComponent<game::DemoScr>();
  BuildRewardsArea(scene, controller);
}

}  // namespace content
