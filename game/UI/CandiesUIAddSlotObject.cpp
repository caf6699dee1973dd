/*
 * Formats the price once, when it is set, and keeps the amount so that each frame can refresh the
 * button and slider from it.
 */
#include "game/UI/CandiesUIAddSlotObject.h"

#include "game/UI/PriceProgress.h"
#include "game/core/Managers/CurrencyManager.h"

namespace game {

void CandiesUIAddSlotObject::SetUpgradeAmount(double upgradeAmount) {
  _upgradeAmount = upgradeAmount;
  if (engine::Text* amount = amountText.get()) {
    amount->SetText(CurrencyManager::CountToStr(upgradeAmount));
  }
}

void CandiesUIAddSlotObject::OnFrame() {
  ShowPriceProgress(button, slider, _upgradeAmount);
}

}  // namespace game
