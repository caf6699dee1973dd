// The controller's sale entry: the platinum branch, the direct sale and the sell button's lock.

#include "game/core/Managers/GameController.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/UI/IconPanel.h"
#include "game/UI/StatManager.h"
#include "game/core/Config/ConfigLoader.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"
#include "game/logistics/PlatinumBoxItem.h"

namespace game {

namespace {

// Sells the current box and keeps the sell button locked meanwhile. The box type picks the route:
// a platinum box is handed to a popup together with the button, and other boxes are sold at once.
// The direct sale then refreshes the upgrades, stores the line's value and starts a timed wait
// that unlocks the button.
constexpr float kSellButtonLockSeconds = 1.75f;

// One platinum popup at a time: the box it offers is sold when it closes.
bool IsPlatBoxPopupOpen(const engine::Scene& scene) {
  for (const PlatinumBoxItem* popup : scene.FindObjectsOfType<PlatinumBoxItem>(true)) {
    // A popup already asked to be destroyed no longer counts, so it cannot block the next platinum
    // offer.
    if (!popup->object().IsDestroyRequested()) return true;
  }
  return false;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* target = button.get()) target->SetInteractable(interactable);
}

}  // namespace

// Without a line nothing happens and the button keeps its state. A second click while a platinum
// popup is open also returns before the lock.
void GameController::SellBox(engine::Ref<engine::Button> button) {
  Fabric* line = fabric.get();
  if (line == nullptr) return;
  if (line->currentBoxType != BoxType::Plat) {
    if (GameManager* session = GameManager::instance.get()) session->ShowInterstitial();
    SellBoxDirectly(button);
    return;
  }
  engine::Scene& scene = object().scene();
  if (IsPlatBoxPopupOpen(scene)) return;
  engine::GetAds().NotifyRewardedButtonShown("PlatinumBox");
  // Locked before the popup opens: the popup's sale unlocks it again.
  SetInteractable(button, false);
  if (platBoxPrefab) {
    engine::SceneObject& popup = platBoxPrefab.Instantiate(scene, scene.FindByTag("MainCanvas"));
    if (auto* offer = popup.GetComponentInChildren<PlatinumBoxItem>(true)) {
      offer->sellButton = button;
      offer->Init(line->boxValue, false);
    }
  }
}

void GameController::SellBoxDirectly(engine::Ref<engine::Button> button) {
  SetInteractable(button, false);
  if (Fabric* line = fabric.get()) line->SellBox();
  UpgradeManager::RefreshEveryting();
  // The stored value is read after both the sale and the refresh, so it includes whatever they
  // changed.
  if (const Fabric* line = fabric.get()) {
    WriteStoredDouble(StrWithMap("IncomeValue"), line->GetCalcValueWithoutBoost());
  }
  StartRoutine(ActivateButton(button));
}

// The reference is resolved only after the 1.75 seconds, so a button destroyed during the wait is
// skipped.
engine::Routine GameController::ActivateButton(engine::Ref<engine::Button> button) {
  co_await engine::WaitSeconds{kSellButtonLockSeconds};
  SetInteractable(button, true);
}

}  // namespace game
