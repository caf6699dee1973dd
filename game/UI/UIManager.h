#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The game scene's one interface manager: it scales the bottom menu to the screen, shows the
// shop button, opens the privacy settings, switches the six menu panels so that opening one
// closes the others, and redraws the upgrade buttons.
class UIManager : public engine::Component {
 public:
  static engine::Ref<UIManager> instance;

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
  // The level header's panel is chosen here once the level template arrives.
  void InitGamePanel();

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

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
