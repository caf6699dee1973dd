/*
 * Shows the offline reward and pays it by one of two routes. Init stores the base award and fills
 * the popup, and both the shown and the granted amounts come from GetAwardWithMultiplier. Click
 * pays at once, while ClickBonus plays a video whose callback pays the larger amount or falls back
 * to Click. Both routes pass through payout_, which lets one of them pay, and end by destroying
 * the popup's object.
 */
#include "game/UI/OfflineIncomeItem.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Shadow.h"
#include "game/UI/RewardPopup.h"
#include "game/core/Managers/ColorPicker.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"

namespace game {
namespace {

constexpr int kCollectFactor = 5;
constexpr int kEasyFirstLevelFactor = 3;
constexpr int kCollect = 1;
constexpr int kVideo = 3;

}  // namespace

// OnFrame calls this again with the same award once a video turns up, so everything here must bear
// repeating.
void OfflineIncomeItem::Init(double award, bool isBonusActive) {
  _award = award;
  if (const ColorPicker* palette = ColorPicker::instance.get()) {
    if (engine::Image* back = bg.get()) {
      back->SetColor(palette->offlineIconBasic);
      if (auto* shadow = back->object().GetComponent<engine::Shadow>()) {
        shadow->SetEffectColor(palette->offlineIconBasicShadow);
      }
    }
    if (engine::Text* title = offlineText.get()) title->SetColor(palette->offlineIconBasicShadow);
  }
  if (engine::Text* title = offlineText.get()) title->SetText(LocalizedText("OfflineIncome.Title"));
  if (engine::Image* picture = spinnerImg.get()) picture->SetSprite(spinnerWood);
  if (engine::Text* amount = awardText.get()) {
    amount->SetText(CurrencyManager::CountToStr(GetAwardWithMultiplier(kCollect)));
  }
  SetVideoOffer(bonusButton, adImg, noAd, video, isBonusActive);
  if (engine::Text* amount = bonusButtonText.get()) {
    amount->SetText(CurrencyManager::CountToStr(GetAwardWithMultiplier(kVideo)));
  }
  bonusActive_ = isBonusActive;
  // Holds OnFrame back until a real award has been stored; before that it would draw the popup
  // with 0.
  inited = true;
}

double OfflineIncomeItem::GetAwardWithMultiplier(int multiplier) const {
  const GameController* controller = GameController::instance.get();
  const bool easy = controller != nullptr && controller->baseConfig.easyFirstLevel;
  // A base of 10 gives 10 * 5 * 1 = 50 for collect and 10 * 5 * 3 = 150 for the video, or 150 and
  // 450 with easyFirstLevel.
  int factor = kCollectFactor * multiplier;
  if (easy) factor *= kEasyFirstLevelFactor;
  return _award * static_cast<double>(factor);
}

void OfflineIncomeItem::OnFrame() {
  // Once offered, the video stays offered, and the amounts never change: re-initialising only
  // on the change keeps the frame free of text work.
  if (inited && !bonusActive_ && engine::GetAds().IsRewardedVideoAvailable()) Init(_award, true);
}

void OfflineIncomeItem::Click() {
  if (!payout_.CanClaim()) return;
  payout_.Pay();
  GrantReward(GetAwardWithMultiplier(kCollect));
  SendClaim(false);
  Close();
}

void OfflineIncomeItem::ClickBonus() {
  if (!payout_.CanClaim()) return;
  payout_.StartVideo();
  PlayRewardedVideo(*this, &OfflineIncomeItem::OfflineIncomeRewardedVideoCompleteCallback);
}

void OfflineIncomeItem::OfflineIncomeRewardedVideoCompleteCallback(bool success) {
  // Must come before the fallback to Click, which is refused while the video still counts as
  // running.
  if (!payout_.EndVideo()) return;
  if (!success) {
    // A failed video does not cost the player the reward: the plain collect amount is paid
    // instead.
    Click();
    return;
  }
  payout_.Pay();
  GrantReward(GetAwardWithMultiplier(kVideo));
  SendClaim(true);
  SendRewardEvent("RV_Claimed_OfflineIncome", {{"Award", GetAwardWithMultiplier(kVideo)}});
  Close();
}

void OfflineIncomeItem::SendClaim(bool bonusClaimed) {
  // Award is the collect amount on both routes; the video amount goes out in
  // RV_Claimed_OfflineIncome.
  SendRewardEvent("OfflineIncome_Claim",
                  {{"Award", GetAwardWithMultiplier(kCollect)}, {"BonusClaimed", bonusClaimed}});
}

void OfflineIncomeItem::Close() {
  object().scene().Destroy(object());
}

}  // namespace game
