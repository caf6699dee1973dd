/*
 * Shows one slot's upgrade. SetUpgradeAmount keeps the price and types and writes the texts and
 * picture once, while OnFrame refreshes the button and slider for as long as the slot's type is
 * below the map's unlocked type. Once it has caught up, the maximum text replaces the price.
 */
#include "game/UI/CandiesUIUpgradeObject.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/UI/PriceProgress.h"
#include "game/UI/ShowText.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"

namespace game {

void CandiesUIUpgradeObject::SetUpgradeAmount(double upgradeAmount, int level, int maxLevel,
                                              int candyLevel) {
  _candyLevel = candyLevel;
  _level = level;
  _maxLevel = maxLevel;
  if (const GameController* controller = GameController::instance.get()) mapID = controller->mapID;
  _upgradeAmount = upgradeAmount;
  if (engine::Text* amount = amountText.get()) {
    amount->SetText(level >= maxLevel ? "-" : CurrencyManager::CountToStr(upgradeAmount));
  }
  if (engine::Text* levels = levelText.get())
    levels->SetText(fmt::format("{}/{}", level, candyLevel));
  engine::Image* image = candyImage.get();
  if (image == nullptr) return;
  // Types and maps count from 1 and the list from 0: type 2 on map 3 gives 2 + 9 - 4 = 7, the
  // second picture of the third group.
  int entry = _level + 3 * mapID - 4;
  if (entry < 0 || entry >= static_cast<int>(candyIcons.size())) {
    engine::GetLog().WarningOnce(
        "CandiesUIUpgradeObject.candyIcons",
        fmt::format("No candy picture {} of {}; the slot keeps its picture", entry,
                    candyIcons.size()));
    return;
  }
  ShowCandyIcon(*image, candyIcons[static_cast<std::size_t>(entry)]);
}

void CandiesUIUpgradeObject::OnFrame() {
  if (_level < _candyLevel) {
    ShowPriceProgress(button, slider, _upgradeAmount);
    return;
  }
  ShowMaxLevel();
}

void CandiesUIUpgradeObject::ShowMaxLevel() {
  if (engine::Button* buy = button.get()) buy->SetInteractable(false);
  if (engine::Slider* bar = slider.get()) bar->object().SetActive(false);
  ShowText(amountText, maxText_.Get());
}

}  // namespace game
