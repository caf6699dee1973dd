/*
 * Records each ad request and keeps its completion in a queue for its kind, rewarded or
 * interstitial. The test's finish calls and `Update` both take requests from the front through
 * `Finish`.
 */
#include "tests/support/ScriptedAds.h"

#include <utility>

#include "engine/scene/Component.h"

void ScriptedAds::NotifyRewardedButtonShown(std::string_view placement) {
  buttonsShown.emplace_back(placement);
}

void ScriptedAds::ShowRewardedVideo(std::string_view placement, Completion completion,
                                    engine::Ref<engine::Component> owner) {
  rewardedRequests.push_back({std::string(placement)});
  pendingRewarded_.push_back({std::move(completion), std::move(owner)});
}

void ScriptedAds::ShowInterstitial(Completion completion, bool ignorePacing,
                                   engine::Ref<engine::Component> owner) {
  interstitialRequests.push_back({ignorePacing});
  pendingInterstitials_.push_back({std::move(completion), std::move(owner)});
}

void ScriptedAds::Update(float /*deltaTime*/) {
  if (!finishOnUpdate) return;
  // Only what waited before this frame: a completion that asks again waits for the next one.
  for (std::size_t due = pendingRewarded_.size(); due > 0; --due) FinishRewarded(rewardedSucceeds);
  for (std::size_t due = pendingInterstitials_.size(); due > 0; --due) {
    FinishInterstitial(interstitialShown);
  }
}

bool ScriptedAds::FinishRewarded(bool success) {
  return Finish(pendingRewarded_, success);
}

bool ScriptedAds::FinishInterstitial(bool shown) {
  return Finish(pendingInterstitials_, shown);
}

bool ScriptedAds::Finish(std::vector<Pending>& pending, bool success) {
  if (pending.empty()) return false;
  // Taken off the queue before its completion runs, because the completion may ask for another ad
  // and so push to this same vector.
  Pending first = std::move(pending.front());
  pending.erase(pending.begin());
  // A request whose owner is gone is still used up and still counts as finished; only its
  // completion is skipped.
  if (first.owner && first.completion) first.completion(success);
  return true;
}
