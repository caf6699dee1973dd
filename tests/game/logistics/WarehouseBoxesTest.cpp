/*
 * Tests the warehouse stack that holds sold boxes until the truck takes them. Open adds a box at
 * the next free place and Close hands the newest one to the truck; both keep the count, the shown
 * boxes and the stored StackedBox_1 in step. World seeds that stored count before the scene is
 * built and runs one frame. The last test covers the hint that points the player to the truck
 * side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/logistics/LogisticsWorld.h"

namespace {

using game::WarehouseBoxes;
using logistics_test::LogisticsOptions;
using logistics_test::LogisticsWorld;

// A stored count of 0 leaves the key unset.
std::unique_ptr<LogisticsWorld> World(int stored, bool truck = true) {
  LogisticsOptions options;
  options.truckEnabled = truck;
  if (stored > 0) options.store->SetInt("StackedBox_1", stored);
  auto world = std::make_unique<LogisticsWorld>(std::move(options));
  world->Step();
  return world;
}

// Counts the boxes really visible in the scene, to compare with the stack's own counter.
int ShownBoxes(const WarehouseBoxes& warehouse) {
  int shown = 0;
  for (const auto& box : warehouse.boxes) shown += box->activeSelf() ? 1 : 0;
  return shown;
}

// A layer is five columns of seven, 35 places. Place 104 = 2 x 35 + 4 x 7 + 6, so it lies in layer
// 2, column 4, position 6: x = -2.5 + 4 x 1.55 = 3.7, y = 0.2 + 2 x 0.81 = 1.82, z = 0.5 - 6 x
// 1.25 = -7.0.
TEST(WarehouseBoxes, PlacesFillTheGroundColumnByColumnThenTheLayersAbove) {
  struct Case {
    int place;
    engine::Vec3 at;
  };
  for (const Case& c : std::vector<Case>{{0, {-2.5f, 0.2f, 0.5f}},
                                         {6, {-2.5f, 0.2f, -7.0f}},
                                         {7, {-0.95f, 0.2f, 0.5f}},
                                         {34, {3.7f, 0.2f, -7.0f}},
                                         {35, {-2.5f, 1.01f, 0.5f}},
                                         {104, {3.7f, 1.82f, -7.0f}}}) {
    SCOPED_TRACE(c.place);
    engine::Vec3 at = WarehouseBoxes::PlacePosition(c.place);
    EXPECT_FLOAT_EQ(at.x, c.at.x);
    EXPECT_FLOAT_EQ(at.y, c.at.y);
    EXPECT_FLOAT_EQ(at.z, c.at.z);
  }
}

TEST(WarehouseBoxes, TheStoredCountShowsUpToTheWholeStack) {
  struct Case {
    int stored;
    int shown;
  };
  // Three layers of 35 make 105 places, so a stored 400 is cut to 105.
  for (const Case& c : std::vector<Case>{{0, 0}, {12, 12}, {105, 105}, {400, 105}}) {
    SCOPED_TRACE(c.stored);
    auto world = World(c.stored);
    EXPECT_EQ(world->warehouse->boxes.size(), 105u);
    EXPECT_EQ(world->warehouse->c, c.shown);
    EXPECT_EQ(ShownBoxes(*world->warehouse), c.shown);
  }
}

TEST(WarehouseBoxes, ASaleStoresTheNextPlaceUntilTheStackIsFull) {
  {
    auto world = World(0);
    WarehouseBoxes& stack = *world->warehouse;
    EXPECT_EQ(stack.GetPositionOfNewOpeN(), stack.boxes[0]->transform().position());
    stack.Open();
    EXPECT_EQ(world->store().GetInt("StackedBox_1"), 1);
    EXPECT_EQ(stack.GetPositionOfNewOpeN(), stack.boxes[1]->transform().position());
  }
  auto full = World(105);
  full->warehouse->Open();
  EXPECT_EQ(full->warehouse->c, 105);
  EXPECT_EQ(full->store().GetInt("StackedBox_1"), 105);
  // A full stack has no place 105, so the position falls back to the first box instead of reading
  // past the end.
  EXPECT_EQ(full->warehouse->GetPositionOfNewOpeN(),
            full->warehouse->boxes[0]->transform().position());
}

TEST(WarehouseBoxes, TheNewestBoxLeavesForTheTruckOneEveryTenthOfASecond) {
  auto world = World(10);
  WarehouseBoxes& stack = *world->warehouse;
  world->Wait(0.2);
  EXPECT_TRUE(stack.Close());
  // With ten boxes the newest is at index 9; the one below it stays shown.
  EXPECT_FALSE(stack.boxes[9]->activeSelf());
  EXPECT_TRUE(stack.boxes[8]->activeSelf());
  EXPECT_EQ(world->store().GetInt("StackedBox_1"), 9);
  EXPECT_EQ(world->truck->c, 1);

  EXPECT_FALSE(stack.Close()) << "the second box waits 0.1 s, and the truck is not asked";
  EXPECT_EQ(world->truck->c, 1);
  // Just over the 0.1 s spacing, so the next box may go.
  world->Wait(0.12);
  EXPECT_TRUE(stack.Close());
  EXPECT_EQ(stack.c, 8);
}

TEST(WarehouseBoxes, NothingLeavesAnEmptyStackOrForAnAwayTruck) {
  {
    auto empty = World(0);
    empty->Wait(0.2);
    EXPECT_FALSE(empty->warehouse->Close());
  }

  LogisticsOptions options;
  options.store->SetInt("StackedBox_1", 4);
  LogisticsWorld away(std::move(options));
  game::WriteStoredDate("TruckNextDate_1", away.test().clock().Now() + engine::TimeSpan::FromMinutes(3));
  away.Wait(0.2);
  // The refusal must come before the stack changes, or a box would vanish without reaching the
  // truck: count and store both stay at 4.
  EXPECT_FALSE(away.warehouse->Close());
  EXPECT_EQ(away.warehouse->c, 4);
  EXPECT_EQ(away.store().GetInt("StackedBox_1"), 4);
}

TEST(WarehouseBoxes, TheTruckHintShowsOnItsTimeAndIsDoneAtTheTruckSide) {
  {
  auto world = World(0);
  world->Wait(149.0);
  EXPECT_FALSE(world->truckSlide->activeSelf());
  // 149.0 + 1.1 = 150.1 s, so the hint appears at about 150 s.
  world->Wait(1.1);
  EXPECT_TRUE(world->truckSlide->activeSelf());
  // Showing the hint does not mark it as done; the flag is stored once the camera reaches the
  // truck side.
  EXPECT_EQ(world->store().GetInt("TruckTutShowed", 0), 0);
  world->SetCameraX(0.0f);
  world->Step();
  EXPECT_FALSE(world->truckSlide->activeSelf());
  EXPECT_EQ(world->store().GetInt("TruckTutShowed", 0), 1);
  }
  auto off = World(0, false);
  off->Wait(151.0);
  EXPECT_FALSE(off->truckSlide->activeSelf());
  // With the truck switched off, the hint neither appears nor writes its flag.
  EXPECT_FALSE(off->store().HasKey("TruckTutShowed"));
}

}  // namespace
