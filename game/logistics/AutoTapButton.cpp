/*
 * Offers auto-tap for a rewarded video from time to time. showTimer counts the pause between
 * offers, showAutoTap marks an offer on screen, and videoTimer counts its stay. A time-out or a
 * video result ends in CloseOffer, which resets all three; while a video plays, videoPending_
 * holds the stay and blocks further clicks.
 */
#include "game/logistics/AutoTapButton.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "game/core/RewardedVideo.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

constexpr std::string_view kPlacement = "AutoTap";

}  // namespace

void AutoTapButton::OnFirstFrame() {
  Show(buttonArea, false);
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  isEnabled = controller->baseConfig.autoTapEnabled;
  // The stay divides the timer's fill: at least a second.
  videoTimer = videoTimerLimit = static_cast<float>(std::max(controller->adConfig.autoTapStay, 1));
  showTimer = showTimerLimit = static_cast<float>(controller->adConfig.autoTapDelay);
}

void AutoTapButton::OnFrame() {
  if (!isEnabled) return;
  const float deltaTime = engine::GetTime().deltaTime;
  engine::Advertising& ads = engine::GetAds();
  showTimer -= deltaTime;
  // showTimer stays at or below 0 while the offer is up, so this repeats each frame until a close
  // reloads the pause.
  if (showTimer <= 0.0f && ads.IsRewardedVideoAvailable()) {
    showAutoTap = true;
    Show(buttonArea, true);
  }
  // While its video plays the offer waits for the result.
  if (!showAutoTap || videoPending_) return;
  if (!ads.IsRewardedVideoAvailable()) {
    // The stay left is kept for the next showing.
    showAutoTap = false;
    // Only the pause is reloaded here: an offer that loses its ad with 12 seconds left comes back
    // with 12.
    showTimer = showTimerLimit;
    Show(buttonArea, false);
    return;
  }
  videoTimer -= deltaTime;
  if (engine::Image* fill = timerImg.get()) {
    fill->SetFillAmount((videoTimerLimit - videoTimer) / videoTimerLimit);
  }
  if (videoTimer <= 0.0f) {
    CloseOffer();
    // A time-out is reported as an unclaimed offer, just like a video that fails.
    SendVideoEvent(false);
    ads.NotifyRewardedButtonShown(kPlacement);
  }
}

void AutoTapButton::Click() {
  if (videoPending_ || !showAutoTap) return;
  // Set before the call so that an immediate result can clear it.
  videoPending_ = true;
  PlayRewardedVideo(*this, "", &AutoTapButton::AutoTapRewardedVideoCompleteCallback);
}

void AutoTapButton::AutoTapRewardedVideoCompleteCallback(bool success) {
  videoPending_ = false;
  if (success) {
    if (GameController* controller = GameController::instance.get()) controller->SetAutoTap(false);
    SendVideoEvent(true);
    if (const GameController* controller = GameController::instance.get()) {
      engine::GetAnalytics().CustomEvent("RV_Claimed_AutoTap", controller->PropertyTrio());
    }
  } else {
    SendVideoEvent(false);
  }
  // Closes after success and failure alike, so the next offer waits a full pause and gets a full
  // stay.
  CloseOffer();
}

void AutoTapButton::CloseOffer() {
  showAutoTap = false;
  videoTimer = videoTimerLimit;
  showTimer = showTimerLimit;
  Show(buttonArea, false);
}

void AutoTapButton::SendVideoEvent(bool claim) const {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  engine::GetAnalytics().CustomEvent("AutoTap_RV", controller->PropertyTrio({{"Claim", claim}}));
}

}  // namespace game
