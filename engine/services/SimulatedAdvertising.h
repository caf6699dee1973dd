#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/Advertising.h"

namespace engine {

enum class AdOverlayKind { None, RewardedVideo, Interstitial, PrivacySettings };

// What the simulated service is showing, for the front end to draw.
struct AdOverlay {
  AdOverlayKind kind = AdOverlayKind::None;
  // Game seconds until the video or interstitial ends by itself; 0 for the privacy screen.
  float secondsLeft = 0.0f;
  // The rewarded placement; empty otherwise.
  std::string placement;
};

// The default advertising: nothing leaves the machine. A rewarded video is an overlay that
// counts down and then succeeds, or fails when skipped; an interstitial is a shorter overlay,
// paced; the privacy screen is an overlay that stays until closed. A request that comes while
// an overlay is up, or a paced-out interstitial, fails. Every completion runs in a later Update.
class SimulatedAdvertising : public Advertising {
 public:
  static constexpr float kRewardedVideoSeconds = 3.0f;
  static constexpr float kInterstitialSeconds = 1.5f;
  // At most one interstitial per this many game seconds, counted from the last one's start.
  static constexpr float kInterstitialPacingSeconds = 30.0f;

  bool IsRewardedVideoAvailable() const override { return true; }
  void NotifyRewardedButtonShown(std::string_view /*placement*/) override {}
  void ShowRewardedVideo(std::string_view placement, Completion completion,
                         Ref<Component> owner) override;
  void ShowInterstitial(Completion completion, bool ignorePacing, Ref<Component> owner) override;
  void ShowBanner() override { bannerShown_ = true; }
  void OpenPrivacySettings() override;
  void Update(float deltaTime) override;
  bool CoversScreen() const override { return overlay_.kind != AdOverlayKind::None; }
  bool CloseCovering() override;

  const AdOverlay& overlay() const { return overlay_; }
  bool IsBannerShown() const { return bannerShown_; }
  // The player closes the video (a failure) or the interstitial (still shown) early.
  void Skip();
  void ClosePrivacySettings();

 private:
  struct Delivery {
    Completion completion;
    Ref<Component> owner;
    bool success = false;
  };

  bool IsPacedOut() const;
  void Open(AdOverlayKind kind, float seconds, std::string placement, Completion completion,
            Ref<Component> owner);
  void Refuse(Completion completion, Ref<Component> owner);
  // Ends the overlay; its completion runs at the next Update.
  void Close(bool success);
  void DeliverDue();

  AdOverlay overlay_;
  Completion completion_;
  Ref<Component> owner_;
  std::vector<Delivery> due_;
  double gameSeconds_ = 0.0;
  std::optional<double> lastInterstitialAt_;
  bool bannerShown_ = false;
};

}  // namespace engine
