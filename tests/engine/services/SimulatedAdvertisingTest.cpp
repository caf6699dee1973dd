/*
 * Steps the engine's simulated advertising through frames and watches two things: the overlay it
 * says is up, and the results it hands to completions. A request either raises the overlay, which
 * counts down and then succeeds, or is refused with a failure. Results arrive during a later
 * frame, so the tests step the engine before they look at them. Completions are tied to an owner
 * component and are dropped when it is destroyed.
 */
#include "engine/services/SimulatedAdvertising.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

// The engine's default advertising, stepped through the engine's frames.
class SimulatedAds : public ::testing::Test {
 public:
  // The scene is loaded first because completions need an owner living in it. The cast gives null
  // if the engine's default is another class, which the first test checks.
  SimulatedAds() {
    test.LoadScene(
        [&](Scene& scene) { owner = &scene.CreateObject("owner").AddComponent<Owner>(); });
    ads = dynamic_cast<SimulatedAdvertising*>(&GetAds());
  }

  struct Owner : Component {};

  // Every delivery is appended, so one that came twice would show as an extra entry.
  Advertising::Completion Record() {
    return [this](bool success) { results.push_back(success); };
  }
  // Frames of an eighth of a second add up exactly.
  void Seconds(double seconds) { test.StepSeconds(seconds, 0.125f); }

  testing_support::TestEngine test;
  Ref<Owner> owner;
  SimulatedAdvertising* ads = nullptr;
  std::vector<bool> results;
};

TEST_F(SimulatedAds, IsTheEngineDefaultAndAlwaysHasAVideo) {
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::None);
}

TEST_F(SimulatedAds, ARewardedVideoCountsDownThenSucceedsOnce) {
  ads->ShowRewardedVideo("AutoTap", Record(), owner);
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::RewardedVideo);
  EXPECT_EQ(ads->overlay().placement, "AutoTap");
  EXPECT_FLOAT_EQ(ads->overlay().secondsLeft, 3.0f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(ads->overlay().secondsLeft, 2.0f);
  // Brings the total to 2.875 s, one frame short of the 3 s video.
  Seconds(1.875);
  EXPECT_TRUE(results.empty());
  Seconds(0.125);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::None);
  Seconds(5.0);
  EXPECT_EQ(results, std::vector<bool>{true}) << "delivered once";
}

TEST_F(SimulatedAds, SkippingAVideoFailsItOnTheNextFrame) {
  ads->ShowRewardedVideo("KeepIt", Record(), owner);
  Seconds(1.0);
  ads->Skip();
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::None);
  EXPECT_TRUE(results.empty()) << "never inside the front end's call";
  test.Step();
  EXPECT_EQ(results, std::vector<bool>{false});
  // Runs well past the video's full length, so a countdown left going after the skip would add a
  // second result.
  Seconds(5.0);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(SimulatedAds, ACompletionWhoseOwnerIsGoneIsDropped) {
  ads->ShowRewardedVideo("OfflineIncome", Record(), owner);
  GetScene().Destroy(owner->object());
  // Longer than the video, so it has ended and its completion has had its chance to run.
  Seconds(4.0);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::None);
}

TEST_F(SimulatedAds, ARequestWhileAnOverlayIsUpFails) {
  ads->ShowRewardedVideo("AutoSell", Record(), owner);
  ads->ShowRewardedVideo("PlatinumBox", Record(), owner);
  // Pacing is ignored here, so only the overlay already up can be the reason for the failure.
  ads->ShowInterstitial(Record(), true, owner);
  test.Step();
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_EQ(ads->overlay().placement, "AutoSell");
  Seconds(3.0);
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
}

TEST_F(SimulatedAds, InterstitialsArePacedToOneIn30SecondsUnlessPacingIsIgnored) {
  struct Request {
    double atSeconds;
    bool ignorePacing;
    bool shown;
  };
  // Each request comes after the previous one's overlay has closed.
  const std::vector<Request> requests = {
      {0.0, false, true},    // the first is shown
      {10.0, false, false},  // 10 s after the last start
      {20.0, true, true},    // pacing ignored; it counts as the last one
      {45.0, false, false},  // 25 s after it
      {50.0, false, true},   // 30 s after it
  };
  // Counts seconds since the first request, including the time each request is given to finish. A
  // refused request does not restart the pacing: the one at 45 s fails, and the one at 50 s is
  // still measured from the start at 20 s.
  double now = 0.0;
  for (const Request& request : requests) {
    // Waits only for what is left: the request at 10 s comes 8 s after the 2 s spent on the first.
    Seconds(request.atSeconds - now);
    now = request.atSeconds;
    results.clear();
    ads->ShowInterstitial(Record(), request.ignorePacing, owner);
    EXPECT_EQ(ads->overlay().kind == AdOverlayKind::Interstitial, request.shown)
        << "at " << request.atSeconds;
    // Long enough for an interstitial of 1.5 s to close and report, and for a refusal to arrive.
    Seconds(2.0);
    now += 2.0;
    EXPECT_EQ(results, std::vector<bool>{request.shown}) << "at " << request.atSeconds;
  }
}

TEST_F(SimulatedAds, AnInterstitialLastsOneAndAHalfSecondsAndASkipStillCountsAsShown) {
  ads->ShowInterstitial(Record(), false, owner);
  Seconds(1.375);
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::Interstitial);
  Seconds(0.125);
  EXPECT_EQ(results, std::vector<bool>{true});

  // The previous interstitial started 1.5 s ago, so pacing would refuse this one if it were not
  // ignored.
  ads->ShowInterstitial(Record(), true, owner);
  ads->Skip();
  test.Step();
  // A skipped interstitial reports success, where a skipped rewarded video reports failure.
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(SimulatedAds, ThePrivacyScreenStaysUntilClosedAndTheBannerIsAFlag) {
  ads->OpenPrivacySettings();
  // Far longer than the timed overlays last, so a countdown here would show.
  Seconds(60.0);
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::PrivacySettings);
  ads->Skip();
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::PrivacySettings) << "only Close closes it";
  ads->ClosePrivacySettings();
  EXPECT_EQ(ads->overlay().kind, AdOverlayKind::None);

  EXPECT_FALSE(ads->IsBannerShown());
  ads->ShowBanner();
  EXPECT_TRUE(ads->IsBannerShown());
}

}  // namespace
}  // namespace engine
