/*
 * Runs a timed offer to keep the copy in a spinner slot in return for watching a rewarded video.
 * Init ties the offer to a slot and restarts the countdown, OnFrame drains it, and Click starts
 * the video or, when none is ready, ends the offer. Timeout, missing video and finished video all
 * empty the slot through GiveUpCopy and then hide the object with Close. Only a rewarded video
 * hands the spinner back, through the controller. While videoPending_ is set, the countdown stands
 * still and clicks are ignored.
 */
#include "game/floor/KeepItItem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Managers/GameController.h"
#include "game/core/RewardedVideo.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"

namespace game {
namespace {

constexpr std::string_view kPlacement = "KeepIt";

// The slot still holds the copy an offer was made for: filled, and not mergeable.
bool HoldsCopy(const SpinnerPlace& place) {
  const Spinner* unit = place.GetSpinner();
  return place.IsFilled() && unit != nullptr && !unit->mergable;
}

}  // namespace

void KeepItItem::OnFirstFrame() {
  const GameController* controller = GameController::instance.get();
  // The stay divides the countdown bar: at least a second.
  keepItStay =
      static_cast<float>(std::max(controller != nullptr ? controller->adConfig.keepItStay : 30, 1));
  timer = keepItStay;
}

void KeepItItem::Init(engine::Ref<SpinnerPlace> spinnerPlace) {
  _spinnerPlace = std::move(spinnerPlace);
  PlaceOverCopy();
  timer = keepItStay;
}

void KeepItItem::PlaceOverCopy() {
  const SpinnerPlace* place = _spinnerPlace.get();
  const engine::Camera* camera = engine::Camera::Main();
  auto* rect = object().GetComponent<engine::RectTransform>();
  if (place == nullptr || camera == nullptr || rect == nullptr) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(place->object().transform().position());
  rect->SetScreenPosition({screen.x, screen.y});
}

void KeepItItem::OnFrame() {
  if (videoPending_) return;
  timer -= engine::GetTime().deltaTime;
  // The bar shows the share of time left: 12 of 30 seconds gives 0.4.
  if (engine::Slider* bar = slider.get()) bar->SetValue(timer / keepItStay);
  if (timer >= 0.0f) return;
  const int level = _spinnerPlace ? GiveUpCopy(*_spinnerPlace.get()) : 0;
  timer = keepItStay;
  SendOutcome(level, false);
  engine::GetAds().NotifyRewardedButtonShown(kPlacement);
  Close();
}

void KeepItItem::Click() {
  if (videoPending_) return;
  if (!engine::GetAds().IsRewardedVideoAvailable()) {
    if (SpinnerPlace* place = _spinnerPlace.get()) GiveUpCopy(*place);
    timer = keepItStay;
    Close();
    return;
  }
  videoPending_ = true;
  // Kept apart from _spinnerPlace, so the callback settles the slot that was clicked even if Init
  // has since pointed the offer at another.
  videoPlace_ = _spinnerPlace;
  PlayRewardedVideo(*this, kPlacement, &KeepItItem::KeepItRewardedVideoCompleteCallback);
}

void KeepItItem::KeepItRewardedVideoCompleteCallback(bool obj) {
  // A repeated callback for the same video stops here, so it can't grant a second spinner.
  if (!videoPending_) return;
  videoPending_ = false;
  SpinnerPlace* place = videoPlace_.get();
  videoPlace_.Reset();
  const int level = place != nullptr ? GiveUpCopy(*place) : 0;
  timer = keepItStay;
  GameController* controller = GameController::instance.get();
  // Only a copy still in its slot can be kept.
  if (obj && level > 0 && controller != nullptr) controller->AddSpinner(level);
  SendOutcome(level, obj && level > 0);
  if (obj && level > 0 && controller != nullptr) {
    engine::GetAnalytics().CustomEvent("RV_Claimed_KeepIt",
                                       controller->PropertyTrio({{"Level", level}}));
  }
  Close();
}

// Returns the level of the removed copy, or 0 if the slot no longer holds one; callers report that
// 0 and grant nothing for it. The level has to be read before RemoveSpinner.
int KeepItItem::GiveUpCopy(SpinnerPlace& place) {
  if (!HoldsCopy(place)) return 0;
  const int level = place.GetSpinner()->level;
  place.RemoveSpinner();
  return level;
}

void KeepItItem::SendOutcome(int level, bool claim) const {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  engine::GetAnalytics().CustomEvent(
      "KeepIt_RV", controller->PropertyTrio({{"Level", level}, {"Claim", claim}}));
}

void KeepItItem::Close() {
  _spinnerPlace.Reset();
  object().SetActive(false);
}

}  // namespace game
