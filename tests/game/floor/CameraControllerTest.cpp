/*
 * Checks how the camera pans along the floor and what the view shows at each place. The truck and
 * windrose switches set the limits; a held arrow or a drag moves the camera between them, and its
 * x in turn decides the view size, the position of the upgrades and which buttons show. Tests
 * build a world, run frames, then press an arrow, feed pointer input or place the camera directly,
 * and read the result after at least one more frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/StoredValues.h"
#include "tests/game/logistics/LogisticsWorld.h"

namespace {

using logistics_test::LogisticsOptions;
using logistics_test::LogisticsWorld;

// Returns a world that has already run one frame, by which time the limits and the arrows follow
// the two switches.
std::unique_ptr<LogisticsWorld> World(bool truck, bool windrose) {
  LogisticsOptions options;
  options.truckEnabled = truck;
  options.windroseEnabled = windrose;
  auto world = std::make_unique<LogisticsWorld>(std::move(options));
  world->Step();
  return world;
}

TEST(CameraController, TheSwitchesSetTheLimitsAndTheArrowsStopThere) {
  struct Case {
    bool truck;
    bool windrose;
    float left;
    float right;
  };
  for (const Case& c : std::vector<Case>{
           {true, false, -3.87f, 5.0f}, {false, true, -11.0f, -3.83f}, {true, true, -11.0f, 5.0f}}) {
    SCOPED_TRACE(testing::Message() << "truck " << c.truck << ", windrose " << c.windrose);
    auto world = World(c.truck, c.windrose);
    EXPECT_FLOAT_EQ(world->pan->leftLimit, c.left);
    EXPECT_FLOAT_EQ(world->pan->rightLimit, c.right);

    // The arrow lets go within 0.05 of the limit, so it stops within one step of it.
    world->pan->RightMoveDown();
    // At 10 units a second, 3 seconds cover 30 units, more than the widest range of 16, so the
    // camera reaches the limit from wherever it starts.
    world->Wait(3.0);
    EXPECT_GT(world->CameraX(), c.right - 0.05f);
    EXPECT_LE(world->CameraX(), c.right);
    EXPECT_FALSE(world->rightArrow->activeSelf());
    EXPECT_FALSE(world->pan->rightMove) << "reaching the limit lets go of the arrow";
    EXPECT_TRUE(world->leftArrow->activeSelf());

    world->pan->LeftMoveDown();
    world->Wait(3.0);
    EXPECT_LT(world->CameraX(), c.left + 0.05f);
    EXPECT_GE(world->CameraX(), c.left);
    EXPECT_FALSE(world->leftArrow->activeSelf());
    EXPECT_TRUE(world->rightArrow->activeSelf());

    // A drag can push the camera onto the limit itself, and no further.
    world->Drag(100.0f, 1000.0f, 120);
    // Exact, unlike the arrow checks above: the finger moves right, so the camera is driven left
    // until the limit holds it.
    EXPECT_FLOAT_EQ(world->CameraX(), c.left);
  }
}

TEST(CameraController, WithBothSwitchesOffNothingPans) {
  auto world = World(false, false);
  EXPECT_TRUE(world->pan->disabled);
  EXPECT_FALSE(world->leftArrow->activeSelf());
  EXPECT_FALSE(world->rightArrow->activeSelf());
  // Both kinds of input are sent although panning is disabled; position, view size and upgrades
  // must all stay as they were.
  world->pan->RightMoveDown();
  world->Drag(100.0f, 900.0f, 30);
  EXPECT_FLOAT_EQ(world->CameraX(), logistics_test::kLineViewX);
  EXPECT_FLOAT_EQ(world->camera->orthographicSize(), 8.0f);
  EXPECT_FLOAT_EQ(world->upgrades->transform().localPosition().y, -800.0f);
}

TEST(CameraController, AHeldArrowMovesTenUnitsASecond) {
  auto world = World(true, true);
  world->pan->RightMoveDown();
  // 30 frames are half a second, so 10 units a second make 5 units.
  world->Step(30);
  EXPECT_NEAR(world->CameraX(), logistics_test::kLineViewX + 5.0f, 1e-3f);
  world->pan->RightMoveUp();
  // Further frames after the release must add nothing to those 5 units.
  world->Step(10);
  EXPECT_NEAR(world->CameraX(), logistics_test::kLineViewX + 5.0f, 1e-3f);
}

TEST(CameraController, ADragGlidesTheOtherWayAndARestingFingerNeverMoves) {
  auto world = World(true, true);
  engine::Input& input = engine::GetInput();
  // The finger goes down and rests within 10 pixels.
  input.BeginFrame();
  input.SetPointerPosition({300.0f, 500.0f});
  input.PressMouseButton(0);
  world->Step();
  for (int frame = 0; frame < 30; ++frame) {
    input.BeginFrame();
    input.SetPointerPosition({309.0f, 500.0f});
    world->Step();
  }
  EXPECT_FLOAT_EQ(world->CameraX(), logistics_test::kLineViewX);

  // Dragged 200 pixels to the right: the camera glides left, faster and faster.
  input.BeginFrame();
  input.SetPointerPosition({500.0f, 500.0f});
  world->Step();
  float first = world->CameraX();
  EXPECT_LT(first, logistics_test::kLineViewX);
  // No new pointer input here: a finger held away from its starting point keeps driving the
  // camera.
  world->Step();
  float second = world->CameraX();
  // Both steps are negative, so the smaller value is the longer step to the left.
  EXPECT_LT(second - first, first - logistics_test::kLineViewX);

  // Let go: the last speed is kept, but nothing moves.
  input.BeginFrame();
  input.ReleaseMouseButton(0);
  world->Step(10);
  float released = world->CameraX();
  // The speed stays negative after the release, so it is the released button, not a zero speed,
  // that holds the camera still.
  EXPECT_LT(world->pan->speed, 0.0f);
  world->Step(10);
  EXPECT_FLOAT_EQ(world->CameraX(), released);
}

TEST(CameraController, TheTruckSideWidensTheViewAndTheWindroseSideHidesTheUpgrades) {
  struct Case {
    float x;
    float size;
    float upgradesY;
  };
  // Above -4 the sizes fit 8 + 0.2 * (x + 4): 8.8 at 0 and 9.8 at 5. The upgrades are moved to y
  // 5000 somewhere between -6 and -8, not switched off.
  for (const Case& c : std::vector<Case>{{5.0f, 9.8f, -800.0f},
                                         {0.0f, 8.8f, -800.0f},
                                         {-6.0f, 9.8f, -800.0f},
                                         {-8.0f, 9.8f, 5000.0f}}) {
    SCOPED_TRACE(c.x);
    auto world = World(true, true);
    // Differs from the line view's size of 8, so the cases at -6 and -8 can show that the size was
    // left alone.
    world->camera->SetOrthographicSize(9.8f);
    world->SetCameraX(c.x);
    world->Step();
    EXPECT_NEAR(world->camera->orthographicSize(), c.size, 1e-5f)
        << "at -4 or less the size stays as it was";
    EXPECT_FLOAT_EQ(world->upgrades->transform().localPosition().y, c.upgradesY);
  }
}

TEST(CameraController, TheBasicBottomPanelRaisesTheCamera) {
  LogisticsOptions options;
  // The flag goes into the controller's config through the options, ahead of the first frame.
  options.configure = [](game::GameController& controller) {
    controller.baseConfig.basicBottomPanel = true;
  };
  LogisticsWorld world(std::move(options));
  world.Step();
  EXPECT_FLOAT_EQ(world.cameraObject->transform().position().y, 0.3f);
}

}  // namespace

namespace {

TEST(CameraViews, WhatShowsFollowsTheCamerasX) {
  struct Case {
    float x;
    bool fillButton;
    bool callOffer;
    bool unlockButton;
  };
  // The values sit on both sides of each threshold: the fill button needs x above 2.5, the call
  // offer x above -1, and the unlock button x of -7 or less. Between -7 and -1 none of the three
  // shows.
  for (const Case& c : std::vector<Case>{{5.0f, true, true, false},
                                         {2.51f, true, true, false},
                                         {2.5f, false, true, false},
                                         {-0.99f, false, true, false},
                                         {-1.0f, false, false, false},
                                         {-6.99f, false, false, false},
                                         {-7.0f, false, false, true},
                                         {-11.0f, false, false, true}}) {
    SCOPED_TRACE(c.x);
    LogisticsOptions options;
    options.store->SetInt("MoveCameraFirstUnlock", 1);
    LogisticsWorld world(std::move(options));
    engine::SceneObject& hint = world.test().engine().scenes().active()->CreateObject("SpeedUp");
    world.controller().speedUpAnim = &hint;
    hint.SetActive(true);
    // Two minutes ahead, so the date cannot fall due during the two frames stepped below.
    game::WriteStoredDate("TruckNextDate_1",
                          world.test().clock().Now() + engine::TimeSpan::FromMinutes(2));
    world.SetCameraX(c.x);
    world.Step(2);
    EXPECT_EQ(world.fill->object().activeSelf(), c.fillButton);
    // The hint is checked only where the fill button shows; the other cases make no demand on it.
    if (c.fillButton) {
      EXPECT_FALSE(hint.activeSelf()) << "the speed-up hint gives way to the button";
    }
    EXPECT_EQ(world.call->object().activeSelf(), c.callOffer);
    EXPECT_EQ(world.windrose->unlockButton->activeSelf(), c.unlockButton);
  }
}

}  // namespace
