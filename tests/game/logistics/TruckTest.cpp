/*
 * Tests the truck's load, departure, payout and return, and the button that fills it. World seeds
 * the saved counts, moves the camera to the truck side and runs one frame; the tests then hold the
 * button with FillTruck and step frames, which moves boxes from the warehouse to the truck. A full
 * truck leaves, pays and stays away until the date stored under TruckNextDate_1. That date is
 * measured against the test clock, so long absences take no real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/IconPanel.h"
#include "tests/game/logistics/LogisticsWorld.h"

namespace {

using engine::TimeSpan;
using game::Truck;
using logistics_test::LogisticsOptions;
using logistics_test::LogisticsWorld;

// The truck side of the floor, where the fill button shows.
constexpr float kTruckViewX = 4.0f;

// A count of 0 leaves its key out of the store, so the scene starts as on a map where nothing was
// saved.
struct TruckSetup {
  int stacked = 0;
  int loaded = 0;
  double income = 2.0;
  std::function<void(game::GameController&)> configure = nullptr;
};

// Box counts go into the store through the options, before the world exists. The income is written
// once the world is built but before its first step.
std::unique_ptr<LogisticsWorld> World(const TruckSetup& setup = {}) {
  LogisticsOptions options;
  if (setup.stacked > 0) options.store->SetInt("StackedBox_1", setup.stacked);
  if (setup.loaded > 0) options.store->SetInt("TruckBox_1", setup.loaded);
  options.configure = setup.configure;
  auto world = std::make_unique<LogisticsWorld>(std::move(options));
  game::WriteStoredDouble("IncomeValue_1", setup.income);
  world->SetCameraX(kTruckViewX);
  world->Step();
  return world;
}

// Negative when the date has passed. The stored date is dereferenced unchecked, so it must exist:
// either the test wrote it or a step has stored one.
double SecondsUntilReturn(LogisticsWorld& world) {
  return (*game::ReadStoredDate("TruckNextDate_1") - world.test().clock().Now()).TotalSeconds();
}

// A layer holds 15 places: three rows 1.04 apart in x, each with five places 0.85 apart in z.
// Place 14 is row 14 / 5 = 2 and place 14 % 5 = 4, so x = 3.95 + 2 x 1.04 = 6.03 and z = 0.4 - 4 x
// 0.85 = -3.0. Place 29 is the same spot one layer, 0.41, higher.
TEST(Truck, LoadPlacesFillTheBedRowByRowThenTheSecondLayer) {
  struct Case {
    int place;
    engine::Vec3 at;
  };
  for (const Case& c : std::vector<Case>{{0, {3.95f, 1.5f, 0.4f}},
                                         {4, {3.95f, 1.5f, -3.0f}},
                                         {5, {4.99f, 1.5f, 0.4f}},
                                         {14, {6.03f, 1.5f, -3.0f}},
                                         {15, {3.95f, 1.91f, 0.4f}},
                                         {29, {6.03f, 1.91f, -3.0f}}}) {
    SCOPED_TRACE(c.place);
    engine::Vec3 at = Truck::PlacePosition(c.place);
    EXPECT_FLOAT_EQ(at.x, c.at.x);
    EXPECT_FLOAT_EQ(at.y, c.at.y);
    EXPECT_FLOAT_EQ(at.z, c.at.z);
  }
}

// Fractions are dropped, not rounded: 299.98 s gives 04:59. A time below zero shows 00:00, and
// minutes run past 59 without an hour part, so 75.5 minutes give 75:30.
TEST(Truck, TheCountdownShowsTheTimeLeftCutToWholeSeconds) {
  struct Case {
    TimeSpan left;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{
           {TimeSpan::FromSeconds(4 * 60 + 7.6), "04:07"},
           {TimeSpan::FromSeconds(9.5), "00:09"},
           {TimeSpan::FromSeconds(299.98), "04:59"},
           {TimeSpan::FromSeconds(12 * 60 + 30), "12:30"},
           {TimeSpan::FromSeconds(0.4), "00:00"},
           {TimeSpan::FromSeconds(-75.0), "00:00"},
           {TimeSpan::FromMinutes(75.5), "75:30"},
       }) {
    EXPECT_EQ(Truck::CountdownText(c.left), c.text) << c.left.TotalSeconds();
  }
}

TEST(Truck, AMapsFirstTruckIsPresentAndEmptyAndItsDateTenMinutesPast) {
  auto world = World();
  EXPECT_FALSE(world->truck->disable);
  EXPECT_EQ(world->truck->c, 0);
  // The truck has 30 places, twice the limit of 15 shown in the text.
  EXPECT_EQ(world->truck->boxes.size(), 30u);
  EXPECT_NEAR(SecondsUntilReturn(*world), -600.0, 0.1);
  EXPECT_EQ(world->limitText->text(), "0 / 15");
  EXPECT_FALSE(world->cooldown->activeSelf());
  EXPECT_TRUE(world->fillButton->interactable());
}

// One box every eight frames: 0.12 s of 1/60 s frames, rounded up to whole frames.
constexpr int kFramesPerBox = 8;

TEST(Truck, HoldingTheButtonLoadsFifteenBoxesThenSendsTheTruckForItsPayout) {
  auto world = World({.stacked = 20});
  game::Truck& truck = *world->truck;
  // The first send of a scene waits half a second.
  world->Wait(0.5);
  world->fill->FillTruck(true);
  world->Step();
  EXPECT_EQ(truck.c, 1) << "the first box goes at once";
  // With the first box on frame 1, box n arrives on frame 1 + (n - 1) x 8. These 111 frames end on
  // frame 112, after box 14 on frame 105 and one frame before box 15 on frame 113.
  world->Step(14 * kFramesPerBox - 1);
  EXPECT_EQ(truck.c, 14);
  world->Step();
  EXPECT_EQ(truck.c, 15);
  EXPECT_EQ(world->warehouse->c, 5);
  EXPECT_EQ(world->store().GetInt("TruckBox_1"), 15);
  EXPECT_EQ(world->store().GetInt("StackedBox_1"), 5);
  EXPECT_EQ(world->limitText->text(), "15 / 15");
  double before = world->currency().count;

  world->Step();
  EXPECT_GT(world->fill->timer, 4.9f) << "sent on the next frame";
  world->Wait(0.5);
  EXPECT_EQ(truck.c, 15) << "nothing more is loaded while it leaves";
  EXPECT_DOUBLE_EQ(world->currency().count, before);
  // Together with the half second above this makes 1.05 s after the send, by when the truck has
  // left and paid.
  world->Wait(0.55);
  // The payout is the stored income of 2 times 50, so 100.
  EXPECT_DOUBLE_EQ(world->currency().count - before, 2.0 * 50.0);
  EXPECT_EQ(world->bonusText->text(), game::CurrencyManager::CountToStr(100.0));
  EXPECT_TRUE(truck.disable);
  EXPECT_EQ(truck.c, 0);
  EXPECT_EQ(world->store().GetInt("TruckBox_1"), 0);
  // The truck stays away for five minutes from its departure.
  EXPECT_NEAR(SecondsUntilReturn(*world), 300.0, 0.1);
  EXPECT_NE(world->analytics->LastEvent("RV_Claimed_TruckSend"), nullptr);
  // Emptying the truck does not touch the warehouse: the 5 boxes left from 20 remain.
  EXPECT_EQ(world->warehouse->c, 5);

  world->Step();
  EXPECT_TRUE(world->cooldown->activeSelf());
  EXPECT_FALSE(world->fillButton->interactable());
  EXPECT_FALSE(world->truckModel->activeSelf());
  // One frame into the 300 s the time left is just under five minutes, and the cut to whole
  // seconds shows 04:59.
  EXPECT_EQ(world->truckTimer->text(), "04:59");
}

TEST(Truck, TheNextBoxKeepsItsSpacingAcrossARelease) {
  auto world = World({.stacked = 5});
  world->Wait(0.2);
  world->fill->FillTruck(true);
  world->Step();
  EXPECT_EQ(world->truck->c, 1);
  world->fill->FillTruck(false);
  world->Step(3);
  world->fill->FillTruck(true);
  // The first box went on frame 1. Three frames released and four held end on frame 8, and the
  // second box is due on frame 1 + 8 = 9. A spacing that began again at the press would need
  // longer.
  world->Step(kFramesPerBox - 4);
  EXPECT_EQ(world->truck->c, 1);
  world->Step();
  EXPECT_EQ(world->truck->c, 2) << "the spacing ran on while the button was up";
}

TEST(Truck, AwayItComesBackWhenItsDateHasPassedAndDrivesIn) {
  auto world = World({.stacked = 20, .loaded = 15});
  EXPECT_TRUE(world->truck->isFull) << "a stored full load sends on the next hold";
  world->fill->FillTruck(true);
  world->Wait(1.6);
  ASSERT_TRUE(world->truck->disable);
  // Released so that the returning truck is not loaded again from the 20 stacked boxes.
  world->fill->FillTruck(false);
  // The departure lies within the 1.6 s above, so less than 300 s have passed since and the truck
  // must still be away.
  world->Wait(298.0);
  EXPECT_TRUE(world->truck->disable);
  // Bounds the loop to 300 frames, 5 s, so that a truck that fails to return breaks a check
  // instead of hanging the test.
  int frames = 0;
  while (world->truck->disable && frames++ < 300) world->Step();
  EXPECT_NEAR(SecondsUntilReturn(*world), 0.0, 0.05);
  EXPECT_TRUE(world->truckModel->activeSelf());
  // The truck reappears 10 units along z from its start position and drives back to it within the
  // next 3.1 s.
  EXPECT_NEAR(world->truck->transform().localPosition().z, world->truck->startPos.z + 10.0f, 0.5f);
  world->Wait(3.1);
  EXPECT_FLOAT_EQ(world->truck->transform().localPosition().z, world->truck->startPos.z);
}

TEST(Truck, AScenePlayedWhileTheTruckIsAwayStartsItAwayAndEmpty) {
  // Built without World, because the return date has to be stored before the first step.
  LogisticsOptions options;
  options.store->SetInt("TruckBox_1", 7);
  LogisticsWorld world(std::move(options));
  engine::DateTime back = world.test().clock().Now() + TimeSpan::FromSeconds(90.0);
  game::WriteStoredDate("TruckNextDate_1", back);
  world.Step();
  EXPECT_TRUE(world.truck->disable);
  EXPECT_EQ(world.truck->c, 0);
  // The 7 boxes saved with the truck are discarded, since it starts away.
  EXPECT_EQ(world.store().GetInt("TruckBox_1"), 0);
  EXPECT_EQ(*game::ReadStoredDate("TruckNextDate_1"), back) << "the return date stays";
  world.Step();
  // Two frames have run, so slightly less than 90 s are left: 89 whole seconds, 01:29.
  EXPECT_EQ(world.truckTimer->text(), "01:29");
}

TEST(Truck, AVideoOrTheDeveloperKeyCallsTheAwayTruckBack) {
  struct Case {
    const char* how;
    bool byKey;
  };
  for (const Case& c : std::vector<Case>{{"video", false}, {"key A", true}}) {
    SCOPED_TRACE(c.how);
    LogisticsOptions options;
    LogisticsWorld world(std::move(options));
    game::WriteStoredDate("TruckNextDate_1", world.test().clock().Now() + TimeSpan::FromMinutes(4));
    world.SetCameraX(kTruckViewX);
    world.Step(2);
    EXPECT_TRUE(world.call->object().activeSelf()) << "the offer shows at the truck side";
    if (c.byKey) {
      engine::GetInput().PressKey(engine::Key::A);
      world.Step();
      engine::GetInput().BeginFrame();
    } else {
      world.call->Click();
      // The failed video comes first, so the second click also shows that the offer can be taken
      // again afterwards.
      world.ads->FinishRewarded(false);
      EXPECT_TRUE(world.truck->disable) << "a failed video changes nothing";
      world.call->Click();
      world.ads->FinishRewarded(true);
      EXPECT_NE(world.analytics->LastEvent("RV_Claimed_TruckCall"), nullptr);
    }
    EXPECT_FALSE(world.truck->disable);
    // The return date is moved to the present moment, not cleared.
    EXPECT_NEAR(SecondsUntilReturn(world), 0.0, 0.05);
    world.Step();
    EXPECT_FALSE(world.call->object().activeSelf());
  }
}

TEST(Truck, ACallWhileTheTruckIsPresentChangesNothing) {
  auto world = World();
  // Calls the video's callback directly with a success, as if the truck had come back while the
  // video ran. The date must stay ten minutes in the past.
  world->call->CallTruckRewardedVideoCompleteCallback(true);
  EXPECT_NEAR(SecondsUntilReturn(*world), -600.0, 0.1);
  EXPECT_FALSE(world->truck->disable);
}

// The configured limit is held between 1 and the 30 places: 500 becomes 30, while 0 and -3 become
// 1.
TEST(Truck, TheLimitIsKeptToThePlacesTheTruckHas) {
  struct Case {
    int configured;
    int limit;
  };
  for (const Case& c : std::vector<Case>{{500, 30}, {0, 1}, {-3, 1}, {15, 15}}) {
    SCOPED_TRACE(c.configured);
    auto world = World({.stacked = 40, .configure = [&](game::GameController& controller) {
                          controller.amountConfig.truckLimit = c.configured;
                        }});
    EXPECT_EQ(world->truck->limit, c.limit);
    world->fill->FillTruck(true);
    // The last box is due on frame 1 + 8 x (limit - 1), so this leaves 8 frames to spare. For a
    // limit of 30 that is frame 233 of 241.
    world->Step(kFramesPerBox * c.limit + 1);
    // A truck that has already left counts 0 boxes, so its full load is added back before the
    // comparison.
    EXPECT_EQ(world->truck->c + (world->truck->disable ? c.limit : 0), c.limit);
    EXPECT_EQ(world->warehouse->c, 40 - c.limit);
  }
}

TEST(FillTruckButton, LoadsOnlyAtTheTruckViewAndAHiddenButtonStopsLoading) {
  auto world = World({.stacked = 10});
  world->Wait(0.2);
  world->fill->FillTruck(true);
  world->Step();
  EXPECT_EQ(world->truck->c, 1);
  // Panning away hides the button while it is held: its pointer-up never comes.
  world->SetCameraX(0.0f);
  world->Step();
  EXPECT_FALSE(world->fill->object().activeSelf());
  EXPECT_FALSE(world->fill->fillTruck);
  world->SetCameraX(kTruckViewX);
  // The view is back, but the hold was ended by hiding, so a whole second loads nothing without a
  // new press.
  world->Wait(1.0);
  EXPECT_EQ(world->truck->c, 1);
}

TEST(FillTruckButton, EachLoadedBoxPlaysALightHapticUnlessMutedOrOnAndroid) {
  struct Case {
    bool muted;
    bool android;
    std::size_t played;
  };
  for (const Case& c : std::vector<Case>{{false, false, 3}, {true, false, 0}, {false, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "muted " << c.muted << ", android " << c.android);
    auto world = World({.stacked = 3});
    if (c.muted) world->controller().object().AddComponent<game::IconPanel>().vibrationMuted = true;
    world->fill->isAndroid = c.android;
    world->fill->FillTruck(true);
    // Half a second is 30 frames; the three boxes go on frames 1, 9 and 17.
    world->Wait(0.5);
    EXPECT_EQ(world->truck->c, 3);
    EXPECT_EQ(world->haptics->played.size(), c.played);
  }
}

}  // namespace
