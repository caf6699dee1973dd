/*
 * Offers auto-sale for coins or for a rewarded video. The first frame loads the price and the
 * timer limits; after that OnFrame keeps the coin button in step with the balance. Once ShowFree
 * was called and showTimer has run out, it also steps the video option, which ResetVideoOption
 * hides again for another pause. Both ways of paying end in AutoSellBuy, which hides the whole
 * offer.
 */
#include "game/logistics/AutoSellButton.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/RewardedVideo.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

constexpr std::string_view kPlacement = "AutoSell";

double Balance() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  return currency != nullptr ? currency->GetCount() : 0.0;
}

}  // namespace

void AutoSellButton::OnFirstFrame() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  isNormal = true;
  const std::string key = controller->StrWithMap("AutoSellAmount");
  const AmountManager* amounts = AmountManager::instance.get();
  const double fallback =
      amounts != nullptr ? amounts->GetAmount(key) : AmountManager::kMissingAmount;
  amount = ReadStoredAmount(key, fallback);
  if (engine::Text* label = amountText.get()) label->SetText(CurrencyManager::CountToStr(amount));
  isFreeAutoSellEnabled = controller->baseConfig.autoSellEnabled;
  // The stay divides the timer's fill: at least a second.
  videoTimer = videoTimerLimit =
      static_cast<float>(std::max(controller->adConfig.autoSellShowFreeStay, 1));
  showTimer = showTimerLimit = static_cast<float>(controller->adConfig.autoSellShowFreeDelay);
}

void AutoSellButton::OnFrame() {
  if (engine::Button* coins = button.get()) coins->SetInteractable(CanAfford());
  if (!isFreeAutoSellEnabled) return;
  const float deltaTime = engine::GetTime().deltaTime;
  if (showFree && showTimer <= 0.0f) StepVideoOption(deltaTime);
  // Runs even before ShowFree is called, so the option can open right after that call if the delay
  // has already passed.
  showTimer -= deltaTime;
}

void AutoSellButton::StepVideoOption(float deltaTime) {
  // A pending video keeps its option on screen until the result comes.
  if (videoPending_) return;
  // Losing the ad closes the option without a video event, unlike the time-out below.
  if (!engine::GetAds().IsRewardedVideoAvailable()) {
    ResetVideoOption();
    return;
  }
  // The first step only opens the option with a full stay; the countdown starts on the next frame.
  if (isNormal) {
    videoTimer = videoTimerLimit;
    Show(videoObj, true);
    isNormal = false;
    return;
  }
  videoTimer -= deltaTime;
  if (engine::Image* fill = timerImg.get()) {
    // The fill grows from 0 to 1: with a stay of 30 seconds and 12 left it is 18 / 30 = 0.6.
    fill->SetFillAmount((videoTimerLimit - videoTimer) / videoTimerLimit);
  }
  if (videoTimer <= 0.0f) {
    ResetVideoOption();
    SendVideoEvent(false);
    engine::GetAds().NotifyRewardedButtonShown(kPlacement);
  }
}

void AutoSellButton::ResetVideoOption() {
  isNormal = true;
  Show(videoObj, false);
  showTimer = showTimerLimit;
}

bool AutoSellButton::CanAfford() const {
  // Strictly more is needed: a balance of 500 does not buy at a price of 500.
  return Balance() > amount;
}

void AutoSellButton::AutoSellBuy() {
  GameController* controller = GameController::instance.get();
  if (controller == nullptr || controller->autoSellActive) return;
  if (!isFree && !CanAfford()) return;
  engine::GetStore().SetInt(controller->StrWithMap("AutoSellActive"), 1);
  controller->BuyAutoSell();
  if (!isFree) {
    if (CurrencyManager* currency = CurrencyManager::instance.get()) currency->Add(-amount);
  }
  engine::GetAnalytics().CustomEvent("AutoSell_Buy",
                                     controller->PropertyTrio({{"IsFree", isFree}}));
  if (isFree) {
    SendVideoEvent(true);
    engine::GetAnalytics().CustomEvent("RV_Claimed_AutoSell", controller->PropertyTrio());
  }
  UpgradeManager::RefreshEveryting();
  object().SetActive(false);
}

void AutoSellButton::ClickFreeAutoSell() {
  if (videoPending_) return;
  // Set before the video starts, so that a result arriving during the call still clears it.
  videoPending_ = true;
  PlayRewardedVideo(*this, "", &AutoSellButton::AutoSellRewardedVideoCompleteCallback);
}

void AutoSellButton::AutoSellRewardedVideoCompleteCallback(bool success) {
  videoPending_ = false;
  if (success) {
    // Must be set before the purchase: it skips the balance check and the payment, and adds the
    // claim events.
    isFree = true;
    AutoSellBuy();
  } else {
    SendVideoEvent(false);
  }
  // Runs after either result, so the option is hidden and a new pause begins.
  ResetVideoOption();
}

void AutoSellButton::SendVideoEvent(bool claim) const {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  engine::GetAnalytics().CustomEvent("AutoSell_RV", controller->PropertyTrio({{"Claim", claim}}));
}

}  // namespace game
