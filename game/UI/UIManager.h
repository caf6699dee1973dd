#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/template/GamePanelType.h"
#include "game/template/LevelPanel.h"
#include "game/template/ScorePanel.h"

namespace game {

// The game scene's one interface manager: it scales the bottom menu to the screen, shows the
// shop button, opens the privacy settings, switches the six menu panels so that opening one
// closes the others, and redraws the upgrade buttons.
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

  engine::Ref<engine::SceneObject> tasksObj;
  engine::Ref<engine::SceneObject> challengesObj;
  engine::Ref<engine::SceneObject> candiesObj;
  engine::Ref<engine::SceneObject> shopObj;
  engine::Ref<engine::SceneObject> factoriesObj;
  engine::Ref<engine::SceneObject> slotsObj;
  engine::Ref<engine::SceneObject> bottomMenu;
  engine::Ref<engine::SceneObject> upgradeArrow;
  engine::Ref<engine::SceneObject> shopButton;
  engine::Ref<engine::SceneObject> blackCandies;
  engine::Ref<engine::SceneObject> newTaskObj;

  // The first live manager becomes the instance; a second destroys its own object.
  void CreateInstance();
  // The bottom menu's scale for a screen: 1.4 - width / height in single precision, and 1 for
  // a screen without height (a headless one).
  static float BottomMenuScale(int screenWidth, int screenHeight);

  void OpenPrivacyPolicy();
  void ChallengesMenuClick();
  void CandiesMenuClick();
  void ShopMenuClick();
  void FactoriesMenuClick();
  void SlotsMenuClick();
  void TasksMenuClick();
  // The tasks panel with hourly tasks switched on, else the challenges panel.
  void TaskOrChaClick();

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
  void OnFirstFrame() override;

 private:
  // The session manager's grants play the coin-fly effect through this manager.
  void ConnectCurrencyEffect();
};

}  // namespace game
