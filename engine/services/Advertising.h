#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

// The publisher's advertising: rewarded videos, paced interstitials, a banner and the privacy
// screen. A completion is delivered once, on the main thread during a later frame's Update,
// and only while its owner lives; a completion whose owner is gone is dropped.
class Advertising {
 public:
  // `success`: the video was watched to the end (rewarded) or the ad was shown (interstitial).
  using Completion = std::function<void(bool success)>;

  virtual ~Advertising() = default;

  virtual bool IsRewardedVideoAvailable() const = 0;
  // An offer's button was shown (the offer timed out without a click), for the service's
  // own statistics.
  virtual void NotifyRewardedButtonShown(std::string_view placement) = 0;
  virtual void ShowRewardedVideo(std::string_view placement, Completion completion,
                                 Ref<Component> owner) = 0;
  // The service decides whether to show it; with `ignorePacing` its pacing does not count.
  virtual void ShowInterstitial(Completion completion, bool ignorePacing, Ref<Component> owner) = 0;
  virtual void ShowBanner() = 0;
  virtual void OpenPrivacySettings() = 0;

  // A full-screen overlay (a video, an interstitial, the privacy screen) is showing; it takes
  // every press.
  virtual bool CoversScreen() const { return false; }
  // The player closes the full-screen overlay; false when none is showing.
  virtual bool CloseCovering() { return false; }

  // Called by the engine every frame, right after the other services.
  virtual void Update(float /*deltaTime*/) {}
};

}  // namespace engine
