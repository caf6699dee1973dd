/*
 * Follows a temporary spinner copy from its landing in a slot to the end of its offer, and checks
 * when such an offer may be made. The offer opens two seconds after the copy lands and then waits
 * for a click or its time-out. A finished video turns the copy into a real spinner in the first
 * free slot; the other endings remove it. The tests set the stay to five seconds where timing
 * matters and move the world's clock around that limit.
 */
#include "game/floor/KeepItItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/StoredValues.h"
#include "game/floor/Spinner.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

// An offer left alone gives its copy up: the slot is free again.
TEST(KeepItOffer, TheCopyLeavesItsSlotWhenTheOffersStayIsOver) {
  WorldOptions options;
  options.adSettings = {{"keepItStay", 5}};
  SpinnerWorld world(std::move(options));
  world.Step();
  world.place(4).AddSpinner(3, false);
  world.Wait(2.1);  // the offer opens two seconds after the copy lands
  ASSERT_TRUE(world.keepItObj->activeSelf());
  // The waits straddle the end of the stay: 2.1 + 4.8 = 6.9 seconds is just before 2 + 5, and the
  // next 0.3 passes it.
  world.Wait(4.8);
  EXPECT_TRUE(world.place(4).IsFilled());
  world.Wait(0.3);
  EXPECT_FALSE(world.place(4).IsFilled()) << "the slot is free again";
  EXPECT_FALSE(world.keepItObj->activeSelf());
  world.Fill({0, 0, 0, 0, 2});
  EXPECT_EQ(world.Levels()[4], 2) << "and takes a spinner";
}

}  // namespace

namespace {

using game::KeepItItem;

struct KeepItWorld : SpinnerWorld {
  KeepItWorld() : SpinnerWorld(Options()) {}
  // Static because the base class needs the options before this object is built.
  static WorldOptions Options() {
    WorldOptions options;
    options.switches = {{"keepItEnabled", true}};
    options.adSettings = {{"keepItStay", 5}};
    return options;
  }
  // A level-4 copy in slot 4, with its offer open.
  KeepItItem& OpenOffer() {
    // The scene must have run a frame before the copy is placed. The wait then passes the
    // two-second delay, so the returned offer is already open; the world owns it.
    Step();
    place(4).AddSpinner(4, false);
    Wait(2.1);
    return *keepItObj->GetComponent<KeepItItem>();
  }
  // Null when no outcome was logged, so callers check it before reading properties.
  const RecordingAnalytics::Call* Outcome() const { return analytics->LastEvent("KeepIt_RV"); }
};

// Reads by position, with the names checked first so that a changed order is reported. A Claim
// that is not a bool makes std::get throw.
bool Claimed(const RecordingAnalytics::Call& outcome) {
  EXPECT_EQ(outcome.properties[1].first, "Level");
  EXPECT_EQ(outcome.properties[2].first, "Claim");
  return std::get<bool>(outcome.properties[2].second);
}

TEST(KeepItEligibility, OnlyInItsLevelsPastItsDelayWithAVideoAndNoOfferOpen) {
  struct Case {
    const char* name;
    bool enabled;
    int level;
    double lastOfferSecondsAgo;  // negative: no offer yet
    bool video;
    bool offerOpen;
    bool available;
  };
  // The rows sit on both sides of each limit: levels 3 to 6 qualify while 2 and 7 do not, and 179
  // seconds since the last offer is too few while 180.5 is enough. Each refused row breaks a
  // single condition.
  const Case cases[] = {
      {"switched off", false, 4, -1.0, true, false, false},
      {"below the levels", true, 2, -1.0, true, false, false},
      {"lowest level", true, 3, -1.0, true, false, true},
      {"highest level", true, 6, -1.0, true, false, true},
      {"above the levels", true, 7, -1.0, true, false, false},
      {"too soon after the last", true, 4, 179.0, true, false, false},
      {"past the delay", true, 4, 180.5, true, false, true},
      {"no video", true, 4, -1.0, false, false, false},
      {"an offer open", true, 4, -1.0, true, true, false},
  };
  for (const Case& c : cases) {
    WorldOptions options;
    options.switches = {{"keepItEnabled", c.enabled}};
    SpinnerWorld world(std::move(options));
    world.Step();
    // The date is counted back from the world's own clock. A negative value writes nothing, which
    // stands for a player who has had no offer.
    if (c.lastOfferSecondsAgo >= 0.0) {
      game::WriteStoredDate("KeepItDate", world.test().clock().Now() -
                                              engine::TimeSpan::FromSeconds(c.lastOfferSecondsAgo));
    }
    world.ads->rewardedAvailable = c.video;
    world.keepItObj->SetActive(c.offerOpen);
    EXPECT_EQ(world.controller().AvailableForKeepIt(c.level), c.available) << c.name;
  }
}

TEST(KeepItEligibility, ACopyWaitingForItsOfferBlocksASecond) {
  SpinnerWorld world(KeepItWorld::Options());
  world.Step();
  world.place(4).AddSpinner(4, false);
  // No time has passed since the copy landed, so its offer is not open yet and the waiting copy
  // itself must block.
  EXPECT_FALSE(world.controller().AvailableForKeepIt(4));
}

TEST(KeepItOffer, AWatchedVideoKeepsTheCopyAsARealSpinnerInTheFirstFreeSlot) {
  KeepItWorld world;
  KeepItItem& offer = world.OpenOffer();
  ASSERT_TRUE(world.keepItObj->activeSelf());
  world.analytics->Clear();
  offer.Click();
  offer.Click();
  ASSERT_EQ(world.ads->PendingRewarded(), 1u) << "clicks wait while the video plays";
  // Six seconds exceed the five-second stay, so a time-out that ran on during the video would have
  // removed the copy.
  world.Wait(6.0);
  EXPECT_TRUE(world.keepItObj->activeSelf()) << "the time-out waits for the video's result";
  EXPECT_TRUE(world.place(4).IsFilled());
  ASSERT_TRUE(world.ads->FinishRewarded(true));
  // The spinner ends up in slot 0, not in slot 4 where the copy stood.
  EXPECT_EQ(world.Levels(), (std::vector<int>{4, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(world.place(0).GetSpinner()->mergable);
  EXPECT_EQ(world.analytics->EventNames(),
            (std::vector<std::string>{"KeepIt_RV", "RV_Claimed_KeepIt"}));
  EXPECT_TRUE(Claimed(*world.Outcome()));
  EXPECT_EQ(std::get<int>(world.Outcome()->properties[1].second), 4);
  EXPECT_FALSE(world.keepItObj->activeSelf());
  EXPECT_EQ(world.store().GetInt("Stats_2", 0), 1) << "kept like an ordinary add";
  EXPECT_TRUE(world.ads->buttonsShown.empty());
}

TEST(KeepItOffer, EveryOtherEndGivesTheCopyUp) {
  enum class End { SkippedVideo, NoVideo, TimeOut };
  struct Case {
    const char* name;
    End end;
    bool event;
    bool notice;
  };
  // The click without a video logs no outcome, and the time-out alone also shows a notice.
  const Case cases[] = {
      {"a skipped video", End::SkippedVideo, true, false},
      {"a click without a video", End::NoVideo, false, false},
      {"the time-out", End::TimeOut, true, true},
  };
  for (const Case& c : cases) {
    KeepItWorld world;
    KeepItItem& offer = world.OpenOffer();
    world.analytics->Clear();
    if (c.end == End::SkippedVideo) {
      offer.Click();
      ASSERT_TRUE(world.ads->FinishRewarded(false)) << c.name;
    } else if (c.end == End::NoVideo) {
      // The video goes away after the offer has opened, so the click finds none to play.
      world.ads->rewardedAvailable = false;
      offer.Click();
    } else {
      world.Wait(5.2);
    }
    EXPECT_FALSE(world.place(4).IsFilled()) << c.name;
    EXPECT_EQ(world.Levels(), std::vector<int>(9, 0)) << c.name;
    EXPECT_FALSE(world.keepItObj->activeSelf()) << c.name;
    // Asserted so that the outcome is known to exist before it is read below.
    ASSERT_EQ(world.Outcome() != nullptr, c.event) << c.name;
    if (c.event) {
      EXPECT_FALSE(Claimed(*world.Outcome())) << c.name;
    }
    EXPECT_EQ(world.ads->buttonsShown.size(), c.notice ? 1u : 0u) << c.name;
  }
}

}  // namespace
