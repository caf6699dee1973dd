/*
 * Polls the controller each frame to keep the price label and the button's state current, and
 * deactivates its own object once the steps are done. A balance equal to the price is enough.
 */
#include "game/UI/CombineUpgradeButton.h"

#include "game/core/Managers/CombineUpgradePlan.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"

namespace game {

void CombineUpgradeButton::OnFrame() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  if (controller->combineUpgradeState >= CombineUpgradePlan::kStepCount) {
    object().SetActive(false);
    return;
  }
  double price = controller->combineUpgradeAmount;
  engine::Text* label = amountText.get();
  // The kept amount starts empty, so the first price is written even if it is 0.
  if (label != nullptr && shownAmount_ != price) {
    shownAmount_ = price;
    label->SetText(CurrencyManager::CountToStr(price));
  }
  const CurrencyManager* currency = CurrencyManager::instance.get();
  if (engine::Button* pressable = button.get()) {
    pressable->SetInteractable(currency != nullptr && price <= currency->count);
  }
}

}  // namespace game
