#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/template/GamePanelType.h"
#include "game/template/LevelPanel.h"
#include "game/template/ScorePanel.h"

namespace game {

// The game scene's one interface manager. For now it redraws the upgrade buttons; the panel
// switching and the level-template panels arrive with the menus.
class UIManager : public engine::Component {
 public:
  static engine::Ref<UIManager> instance;

  // The level template's header and end panels (UIManagerLevelPanels.cpp), all scene data
  // except the chosen header.
  GamePanelType gamePanelType = GamePanelType::Default;
  std::vector<GamePanelPair> gamePanelPairs;
  engine::Ref<LevelPanel> activeLevelPanel;
  engine::Ref<engine::SceneObject> winPanel;
  engine::Ref<engine::SceneObject> failPanel;
  engine::Ref<engine::SceneObject> inGameUIPanel;
  engine::Template currencyUIEffectPrefab;

  // Redraws the upgrade view of every active object tagged "UpgradeObject".
  void RefreshUpgradeUIs();

  // Chooses the level header and gives it the level number; a scene without a level manager
  // or without a header of the chosen look shows none, and says so in the log.
  void InitGamePanel();
  // Hides every header look and shows those of the chosen type; the last of them is filled.
  void SetActiveGamePanel();
  void SetWinPanel(int totalCurrencyCollected, ScorePanel panel);
  void SetFailPanel();
  // A coin that flies from a world point to the balance.
  void CurrencyCollectedEffect(engine::Vec3 position);

 protected:
  void OnCreate() override;

 private:
  // The session manager's grants play the coin-fly effect through this manager.
  void ConnectCurrencyEffect();
};

}  // namespace game
