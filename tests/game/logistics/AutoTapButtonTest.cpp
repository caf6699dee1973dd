/*
 * Tests the auto-tap offer: when it shows, how long it stays, and what a claim, a failed video or
 * a missing video does. The world adds the offer, its area and the active label to the shared game
 * world. The tests move time on, press the offer through its method and finish the scripted video
 * themselves. Whether the offer shows is read from the area, a child of the object that carries
 * the offer.
 */
#include "game/logistics/AutoTapButton.h"

#include <gtest/gtest.h>

#include "game/core/StoredValues.h"
#include "tests/support/world/GameWorld.h"

namespace {

using testing_support::GameWorld;
using testing_support::LineParts;
using testing_support::WorldOptions;

// The offer shows after 10 s and stays 6 s here, so that its cycle plays quickly.
class AutoTapWorld : public GameWorld {
 public:
  explicit AutoTapWorld(bool enabled = true) : GameWorld(Options(enabled)) {
    scene().Build([this] {
      engine::SceneObject& holder = scene().CreateObject("AutoTap");
      offer = &holder.AddComponent<game::AutoTapButton>();
      area = &holder.AddChild("Area");
      offer->buttonArea = area;
      offer->timerImg = &area->AddComponent<engine::Image>();
      label = &scene().CreateObject("AutoTapActive");
      label->SetActive(false);
      controller().autoTapActiveObj = label;
    });
  }
  static WorldOptions Options(bool enabled) {
    WorldOptions options;
    options.line = LineParts::None;
    options.autoTap = true;
    options.switches = {{"autoTapEnabled", enabled}};
    options.adSettings = {{"autoTapDelay", 10}, {"autoTapStay", 6}};
    return options;
  }
  std::vector<std::string> Events() const { return analytics->EventNames(); }

  game::AutoTapButton* offer = nullptr;
  engine::SceneObject* area = nullptr;
  engine::SceneObject* label = nullptr;
};

TEST(AutoTapOffer, WithTheSwitchOffNeverShowsAndAutoTapStaysOn) {
  AutoTapWorld world(false);
  world.Step();
  // Three times the 10 s delay, so an offer that was merely late would be caught.
  world.Wait(30.0);
  EXPECT_FALSE(world.area->activeSelf());
  EXPECT_TRUE(world.controller().autoTapActive);
  EXPECT_TRUE(world.label->activeSelf()) << "the auto-tap label shows while it is on";
  EXPECT_TRUE(world.controller().tapBoost);
}

TEST(AutoTapOffer, WhileTheFrontBoxIsFullTheAutoTapStepDoesNotRun) {
  AutoTapWorld world(false);
  world.Step();
  world.fabric().fullWarn = true;
  // Both are put in the off state by hand, so a step that ran would turn them on again. The single
  // frame after the warning clears does just that, which shows that the three frames before it
  // were skipped.
  world.label->SetActive(false);
  world.controller().tapBoost = false;
  world.Step(3);
  EXPECT_FALSE(world.label->activeSelf()) << "the label keeps its state";
  EXPECT_FALSE(world.controller().tapBoost);
  world.fabric().fullWarn = false;
  world.Step();
  EXPECT_TRUE(world.label->activeSelf());
  EXPECT_TRUE(world.controller().tapBoost);
}

TEST(AutoTapOffer, ShowsAfterItsDelayAndAnInterruptedStayContinuesAtTheNextShowing) {
  AutoTapWorld world;
  world.Step();
  world.Wait(9.9);
  EXPECT_FALSE(world.area->activeSelf());
  world.Wait(0.2);
  ASSERT_TRUE(world.area->activeSelf());
  world.Wait(2.0);
  // Taking the video away cuts the stay short at about 2.1 s; the next frame closes the area and
  // the delay starts anew.
  world.ads->rewardedAvailable = false;
  world.Step();
  EXPECT_FALSE(world.area->activeSelf()) << "no video, no offer";
  world.ads->rewardedAvailable = true;
  world.Wait(9.9);
  EXPECT_FALSE(world.area->activeSelf());
  world.Wait(0.2);
  ASSERT_TRUE(world.area->activeSelf()) << "back after the full delay";
  // It showed 2.1 s the first time, so 3.9 s of its stay are left.
  world.Wait(3.5);
  // About 3.6 s into the second showing, still short of the 3.9 s left; the next wait brings it to
  // about 4.1 s.
  EXPECT_TRUE(world.area->activeSelf());
  world.Wait(0.5);
  EXPECT_FALSE(world.area->activeSelf()) << "timed out after the rest of its stay";
  ASSERT_NE(world.analytics->LastEvent("AutoTap_RV"), nullptr);
  EXPECT_EQ(std::get<bool>(world.analytics->LastEvent("AutoTap_RV")->properties[1].second), false);
  // The area has shown twice by now, yet the list holds a single entry.
  EXPECT_EQ(world.ads->buttonsShown, (std::vector<std::string>{"AutoTap"}));
}

TEST(AutoTapOffer, AClaimEndsAutoTapTwoMinutesAfterTheLatestClaim) {
  AutoTapWorld world;
  world.Step();
  world.Wait(10.1);
  world.analytics->Clear();
  world.offer->Click();
  world.offer->Click();
  ASSERT_EQ(world.ads->PendingRewarded(), 1u) << "a second press waits for the video";
  ASSERT_TRUE(world.ads->FinishRewarded(true));
  EXPECT_EQ(world.Events(), (std::vector<std::string>{"AutoTap_RV", "RV_Claimed_AutoTap"}));
  EXPECT_FALSE(world.area->activeSelf());
  std::optional<engine::DateTime> finish = game::ReadStoredDate("AutoTapFinishDate");
  ASSERT_TRUE(finish.has_value());
  EXPECT_NEAR((*finish - world.test().clock().Now()).TotalSeconds(), 120.0, 0.05);

  world.Wait(60.0);
  // This claim moves the end to about 180 s after the first one. The checks then fall at 121 s,
  // when auto tap is still on, and at 181 s, when it is over.
  world.offer->Click();
  ASSERT_TRUE(world.ads->FinishRewarded(true));  // a second claim, a minute later
  world.Wait(61.0);
  EXPECT_TRUE(world.controller().autoTapActive) << "the first claim's end does not cut it";
  world.Wait(60.0);
  EXPECT_FALSE(world.controller().autoTapActive);
  // The label needs one more frame to follow the controller's flag.
  world.Step();
  EXPECT_FALSE(world.label->activeSelf());
}

TEST(AutoTapOffer, AFailedVideoClosesTheOfferWithoutTheNotice) {
  AutoTapWorld world;
  world.Step();
  world.Wait(10.1);
  world.analytics->Clear();
  world.offer->Click();
  ASSERT_TRUE(world.ads->FinishRewarded(false));
  EXPECT_EQ(world.Events(), (std::vector<std::string>{"AutoTap_RV"}));
  EXPECT_FALSE(world.area->activeSelf());
  EXPECT_TRUE(world.ads->buttonsShown.empty());
  // Just short of a fresh 10 s delay counted from the failure.
  world.Wait(9.8);
  EXPECT_FALSE(world.area->activeSelf()) << "the cycle starts again with the full delay";
}

}  // namespace
