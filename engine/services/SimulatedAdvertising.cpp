/*
 * Runs one overlay at a time and turns its end into a queued completion. A request either opens
 * the overlay or is refused; Refuse and Close only append to due_, and DeliverDue, called from
 * Update alone, runs what is queued. The countdown and the interstitial pacing both live on the
 * time passed to Update.
 */
#include "engine/services/SimulatedAdvertising.h"

#include <utility>

#include "engine/scene/Component.h"

namespace engine {

void SimulatedAdvertising::ShowRewardedVideo(std::string_view placement, Completion completion,
                                             Ref<Component> owner) {
  if (overlay_.kind != AdOverlayKind::None) {
    Refuse(std::move(completion), std::move(owner));
    return;
  }
  Open(AdOverlayKind::RewardedVideo, kRewardedVideoSeconds, std::string(placement),
       std::move(completion), std::move(owner));
}

void SimulatedAdvertising::ShowInterstitial(Completion completion, bool ignorePacing,
                                            Ref<Component> owner) {
  // ignorePacing lifts only the time limit; an overlay that is already up still refuses the
  // request.
  if (overlay_.kind != AdOverlayKind::None || (!ignorePacing && IsPacedOut())) {
    Refuse(std::move(completion), std::move(owner));
    return;
  }
  // Set for unpaced requests too, so they also hold back the next paced one: after a start at 10
  // s, paced requests fail until 40 s.
  lastInterstitialAt_ = gameSeconds_;
  Open(AdOverlayKind::Interstitial, kInterstitialSeconds, "", std::move(completion),
       std::move(owner));
}

void SimulatedAdvertising::OpenPrivacySettings() {
  if (overlay_.kind != AdOverlayKind::None) return;
  Open(AdOverlayKind::PrivacySettings, 0.0f, "", nullptr, nullptr);
}

void SimulatedAdvertising::Update(float deltaTime) {
  gameSeconds_ += deltaTime;
  // Runs before the countdown, so an ad opened by a completion here already loses this deltaTime
  // below.
  DeliverDue();
  if (overlay_.kind != AdOverlayKind::RewardedVideo &&
      overlay_.kind != AdOverlayKind::Interstitial) {
    return;
  }
  overlay_.secondsLeft -= deltaTime;
  if (overlay_.secondsLeft <= 0.0f) {
    Close(true);
    // A second round lets an ad that ran out report in this same Update.
    DeliverDue();
  }
}

void SimulatedAdvertising::Skip() {
  // Close sets the kind to None, so the next test cannot match the same overlay.
  if (overlay_.kind == AdOverlayKind::RewardedVideo) Close(false);
  if (overlay_.kind == AdOverlayKind::Interstitial) Close(true);
}

void SimulatedAdvertising::ClosePrivacySettings() {
  if (overlay_.kind == AdOverlayKind::PrivacySettings) Close(true);
}

bool SimulatedAdvertising::CloseCovering() {
  if (overlay_.kind == AdOverlayKind::None) return false;
  if (overlay_.kind == AdOverlayKind::PrivacySettings) {
    ClosePrivacySettings();
  } else {
    Skip();
  }
  return true;
}

bool SimulatedAdvertising::IsPacedOut() const {
  // Before the first interstitial there is no start time, and nothing is held back.
  return lastInterstitialAt_ && gameSeconds_ - *lastInterstitialAt_ < kInterstitialPacingSeconds;
}

void SimulatedAdvertising::Open(AdOverlayKind kind, float seconds, std::string placement,
                                Completion completion, Ref<Component> owner) {
  overlay_ = {kind, seconds, std::move(placement)};
  completion_ = std::move(completion);
  owner_ = std::move(owner);
}

void SimulatedAdvertising::Refuse(Completion completion, Ref<Component> owner) {
  due_.push_back({std::move(completion), std::move(owner), false});
}

void SimulatedAdvertising::Close(bool success) {
  if (completion_) due_.push_back({std::move(completion_), std::move(owner_), success});
  // A moved-from completion need not be empty, so it is cleared explicitly.
  completion_ = nullptr;
  owner_.Reset();
  overlay_ = {};
}

void SimulatedAdvertising::DeliverDue() {
  // A completion may ask for the next ad; that request waits for the next Update.
  std::vector<Delivery> due;
  due.swap(due_);
  for (Delivery& delivery : due) {
    // A request whose owner tests false by now gets no answer.
    if (delivery.owner) delivery.completion(delivery.success);
  }
}

}  // namespace engine
