/*
 * Runs a challenge popup from its texts to its payout. Init fills the labels and the video offer,
 * and OnFrame repeats it once when a video becomes available. Click pays the plain award and
 * ClickBonus plays a video whose callback pays the larger one; both check the shared payout state
 * before granting, then send the events and destroy the popup.
 */
#include "game/UI/Achivement.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/UI/RewardPopup.h"
#include "game/core/Managers/CurrencyManager.h"

namespace game {
namespace {

constexpr double kVideoFactor = 3.0;

}  // namespace

void Achivement::Init(int id, double award, bool isBonusActive, int boxCount, bool fullAward) {
  _id = id;
  _fullAward = fullAward;
  _boxCount = boxCount;
  _award = award;
  if (engine::Text* title = achievementText.get()) {
    title->SetText(
        LocalizedText(fullAward ? "PopUpComplete.TitleFull" : "PopUpComplete.Title", boxCount));
  }
  if (engine::Text* caption = buttonText.get()) {
    caption->SetText(LocalizedText("PopUpComplete.Collect") + " " +
                     CurrencyManager::CountToStr(award));
  }
  SetVideoOffer(bonusButton, adImg, noAd, video, isBonusActive);
  if (engine::Text* amount = bonusButtonText.get()) {
    amount->SetText(CurrencyManager::CountToStr(award * kVideoFactor));
  }
  bonusActive_ = isBonusActive;
  inited = true;
}

void Achivement::OnFrame() {
  // Once offered, the video stays offered, and the texts never change: re-initialising only on
  // the change keeps the frame free of text work.
  if (inited && !bonusActive_ && engine::GetAds().IsRewardedVideoAvailable()) {
    // Init sets the bonus flag to true, which stops this branch from running again.
    Init(_id, _award, true, _boxCount, _fullAward);
  }
}

void Achivement::Click() {
  if (!payout_.CanClaim()) return;
  // The payout is marked before the reward is granted, so a repeated call during the steps below
  // is turned away by CanClaim.
  payout_.Pay();
  GrantReward(_award);
  SendCompleted(false);
  Close();
}

void Achivement::ClickBonus() {
  if (!payout_.CanClaim()) return;
  // Must precede playing, because the callback asks EndVideo whether a video was under way.
  payout_.StartVideo();
  PlayRewardedVideo(*this, &Achivement::AchivementRewardedVideoCompleteCallback);
}

void Achivement::AchivementRewardedVideoCompleteCallback(bool success) {
  if (!payout_.EndVideo()) return;
  if (!success) {
    // An unsuccessful video falls back to the plain award, under Click's own check.
    Click();
    return;
  }
  payout_.Pay();
  // An award of 100 grants 300 here, while the events below report the base 100.
  GrantReward(_award * kVideoFactor);
  SendCompleted(true);
  SendRewardEvent("RV_Claimed_Challenge", {{"Award", _award}, {"ChallengeID", _id}});
  engine::GetAnalytics().CustomEvent(fmt::format("RV_Claimed_Challenge_ID_{}", _id), {});
  Close();
}

void Achivement::SendCompleted(bool bonusClaimed) {
  SendRewardEvent(fmt::format("Challenge_Completed_v2_{}", _id),
                  {{"Award", _award}, {"ChallengeID", _id}, {"BonusClaimed", bonusClaimed}});
}

void Achivement::Close() {
  object().scene().Destroy(object());
}

}  // namespace game
