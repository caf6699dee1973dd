/*
 * Sets up the game scene's interface and handles its menu buttons. OnCreate registers the instance
 * first, then connects the coin effect and fills the level header; the first frame scales the
 * bottom menu to the screen. The menu clicks go through TogglePanel, which flips one panel and
 * closes the others it is given.
 */
#include "game/UI/UIManager.h"

#include <initializer_list>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/UI/UpgradeObject.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

using Panels = std::initializer_list<const engine::Ref<engine::SceneObject>*>;

constexpr float kScaleBase = 1.4f;

// Flips the panel; when that shows it, hides the others in the order given.
void TogglePanel(const engine::Ref<engine::SceneObject>& panel, Panels othersWhenShown) {
  engine::SceneObject* flipped = panel.get();
  // Without the panel the click changes nothing, and the other panels stay as they are.
  if (flipped == nullptr) return;
  flipped->SetActive(!flipped->activeSelf());
  // Closing a panel leaves the others alone; they are hidden just when this one opens.
  if (!flipped->activeSelf()) return;
  for (const auto* other : othersWhenShown) Show(*other, false);
}

}  // namespace

engine::Ref<UIManager> UIManager::instance;

void UIManager::OnCreate() {
  CreateInstance();
  // A second copy is on its way out and leaves the header to the first.
  if (instance.get() != this) return;
  ConnectCurrencyEffect();
  InitGamePanel();
}

void UIManager::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

float UIManager::BottomMenuScale(int screenWidth, int screenHeight) {
  if (screenHeight <= 0) return 1.0f;
  // The wider the screen is for its height, the smaller the menu: 1080 by 1920 gives 1.4 - 0.5625
  // = 0.8375.
  return kScaleBase - static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
}

void UIManager::OnFirstFrame() {
  const engine::Device& device = engine::GetDevice();
  float s = BottomMenuScale(device.screenWidth(), device.screenHeight());
  if (engine::SceneObject* menu = bottomMenu.get()) menu->transform().SetLocalScale({s, s, s});
  Show(shopButton, true);
}

void UIManager::OpenPrivacyPolicy() {
  engine::GetAds().OpenPrivacySettings();
}

void UIManager::ChallengesMenuClick() {
  // The shop panel is left as it is.
  TogglePanel(challengesObj, {&candiesObj, &factoriesObj, &slotsObj, &tasksObj});
}

void UIManager::CandiesMenuClick() {
  // blackCandies is hidden along with the other panels when the candies open, though it has no
  // toggle of its own here.
  TogglePanel(candiesObj,
              {&challengesObj, &factoriesObj, &slotsObj, &shopObj, &blackCandies, &tasksObj});
}

void UIManager::ShopMenuClick() {
  TogglePanel(shopObj, {&challengesObj, &factoriesObj, &slotsObj, &candiesObj, &tasksObj});
}

void UIManager::FactoriesMenuClick() {
  TogglePanel(factoriesObj, {&challengesObj, &candiesObj, &slotsObj, &shopObj, &tasksObj});
}

void UIManager::SlotsMenuClick() {
  // Hidden on every click, whether it opens or closes the panel.
  Show(upgradeArrow, false);
  TogglePanel(slotsObj, {&challengesObj, &candiesObj, &factoriesObj, &shopObj, &tasksObj});
}

void UIManager::TasksMenuClick() {
  Show(newTaskObj, false);
  if (GameController* controller = GameController::instance.get()) {
    Show(controller->taskCompletedObj, false);
  }
  TogglePanel(tasksObj, {&challengesObj, &candiesObj, &factoriesObj, &shopObj, &slotsObj});
}

void UIManager::TaskOrChaClick() {
  const GameController* controller = GameController::instance.get();
  // The switch is read at each click; without a controller the button falls back to the challenges
  // panel.
  if (controller != nullptr && controller->baseConfig.hourlyTasks) {
    TasksMenuClick();
  } else {
    ChallengesMenuClick();
  }
}

void UIManager::RefreshUpgradeUIs() {
  // Every income refreshes them: the scene's live list, not a search.
  for (UpgradeObject* view : object().scene().Live<UpgradeObject>()) view->RefreshUI();
}

}  // namespace game
