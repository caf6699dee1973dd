/*
 * Turns the balance and a price into the state of a buy button and its progress bar.
 */
#include "game/UI/PriceProgress.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Managers/CurrencyManager.h"

namespace game {

// The result has no upper clamp: 50 of 200 gives 0.25, but 300 of 200 gives 1.5. ShowPriceProgress
// asks only while the balance is short.
float BalanceShare(double balance, double price) {
  if (price <= 0.0) return 1.0f;
  return static_cast<float>(balance / price);
}

void ShowPriceProgress(const engine::Ref<engine::Button>& button,
                       const engine::Ref<engine::Slider>& slider, double price) {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  double balance = currency != nullptr ? currency->count : 0.0;
  bool affordable = balance >= price;
  if (engine::Button* buy = button.get()) buy->SetInteractable(affordable);
  engine::Slider* bar = slider.get();
  if (bar == nullptr) return;
  bar->object().SetActive(!affordable);
  if (!affordable) bar->SetValue(BalanceShare(balance, price));
}

}  // namespace game
