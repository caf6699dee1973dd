/*
 * Reveals the fail panel in timed steps and sells the continue. Enabling the panel settles from
 * the balance whether an offer is possible, the routine shows and later withdraws it, and Continue
 * takes a click only while the offer's object is active.
 */
#include "game/template/FailPanel.h"

#include "engine/Engine.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

constexpr float kBackgroundSeconds = 0.2f;
constexpr float kTopTextSeconds = 0.3f;

double Balance() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  return currency != nullptr ? currency->count : 0.0;
}

}  // namespace

void FailPanel::OnEnable() {
  // A balance of 520 would cover the price of 500 but is below the threshold of 550, so no offer
  // appears.
  if (Balance() < kContinueThreshold) canContinue = false;
  StartRoutine(PanelAnimation());
}

engine::Routine FailPanel::PanelAnimation() {
  Show(backgroundObj, true);
  co_await engine::WaitSeconds{kBackgroundSeconds};
  Show(topTextObj, true);
  co_await engine::WaitSeconds{kTopTextSeconds};
  // The waits add up: next button and offer appear at 0.5 s, and the offer goes at 3.5 s.
  Show(nextObj, true);
  if (!isContinueActive || !canContinue) co_return;
  Show(continueObj, true);
  co_await engine::WaitSeconds{kContinueOfferSeconds};
  Show(continueObj, false);
}

void FailPanel::Continue() {
  CurrencyManager* currency = CurrencyManager::instance.get();
  // A second click, or a click after the balance fell, pays nothing.
  bool offered = continueObj && continueObj->ActiveInHierarchy();
  if (!canContinue || !offered || currency == nullptr || currency->count < kContinuePrice) return;
  canContinue = false;
  Show(backgroundObj, false);
  Show(topTextObj, false);
  Show(nextObj, false);
  Show(continueObj, false);
  currency->Add(-kContinuePrice);
}

}  // namespace game
