/*
 * Shows the price of the next windrose level and enables the button while the balance exceeds it.
 * It polls the stored level that WindrosePlacer::BuyWindrose writes, so a purchase needs no
 * notification.
 */
#include "game/logistics/UnlockWindroseButton.h"

#include "engine/Engine.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"
#include "game/logistics/WindrosePlacer.h"

namespace game {

void UnlockWindroseButton::OnFirstFrame() {
  if (const GameController* controller = GameController::instance.get()) map_ = controller->mapID;
  levelKey_ = StrWithMapID("WindroseLevel", map_);
}

void UnlockWindroseButton::OnFrame() {
  int level = engine::GetStore().GetInt(levelKey_, 0);
  // shownLevel_ starts at -1, so even a stored level of 0 counts as a change and loads the first
  // price.
  if (level != shownLevel_) {
    shownLevel_ = level;
    price_ = WindrosePlacer::LevelPrice(map_, level + 1);
    if (engine::Text* label = count.get()) label->SetText(CurrencyManager::CountToStr(price_));
  }
  const CurrencyManager* currency = CurrencyManager::instance.get();
  double balance = currency != nullptr ? currency->count : 0.0;
  // A balance equal to the price is not enough, matching the test in BuyWindrose.
  if (engine::Button* press = button.get()) press->SetInteractable(price_ < balance);
}

}  // namespace game
