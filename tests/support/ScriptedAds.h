#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Advertising.h"

// Advertising whose answers the test sets, and which records every request. A request's
// completion waits until the test finishes it (FinishRewarded, FinishInterstitial), or, with
// `finishOnUpdate`, until the next frame, with the scripted outcome. Either way a completion
// runs once and only while its owner lives.
class ScriptedAds : public engine::Advertising {
 public:
  struct RewardedRequest {
    std::string placement;
  };
  struct InterstitialRequest {
    bool ignorePacing = false;
  };

  // The script.
  bool rewardedAvailable = true;
  bool rewardedSucceeds = true;
  bool interstitialShown = true;
  bool finishOnUpdate = false;

  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void NotifyRewardedButtonShown(std::string_view placement) override;
  void ShowRewardedVideo(std::string_view placement, Completion completion,
                         engine::Ref<engine::Component> owner) override;
  void ShowInterstitial(Completion completion, bool ignorePacing,
                        engine::Ref<engine::Component> owner) override;
  void ShowBanner() override { ++bannerShows; }
  void OpenPrivacySettings() override { ++privacyOpens; }
  void Update(float deltaTime) override;

  // Finish the oldest waiting request of that kind; false when none waits.
  bool FinishRewarded(bool success);
  bool FinishInterstitial(bool shown);
  std::size_t PendingRewarded() const { return pendingRewarded_.size(); }
  std::size_t PendingInterstitials() const { return pendingInterstitials_.size(); }

  // The record.
  std::vector<RewardedRequest> rewardedRequests;
  std::vector<InterstitialRequest> interstitialRequests;
  std::vector<std::string> buttonsShown;
  int bannerShows = 0;
  int privacyOpens = 0;

 private:
  struct Pending {
    Completion completion;
    engine::Ref<engine::Component> owner;
  };

  static bool Finish(std::vector<Pending>& pending, bool success);

  std::vector<Pending> pendingRewarded_;
  std::vector<Pending> pendingInterstitials_;
};
