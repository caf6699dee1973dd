#include "game/floor/KeepItItem.h"

#include <gtest/gtest.h>

#include "tests/game/floor/SpinnerWorld.h"

namespace {

using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

// Until the offer is built, the copy must not hold its slot for ever.
TEST(KeepItOffer, TheCopyLeavesItsSlotWhenTheOffersStayIsOver) {
  WorldOptions options;
  options.adSettings = {{"keepItStay", 5}};
  SpinnerWorld world(std::move(options));
  world.Step();
  world.place(4).AddSpinner(3, false);
  world.Wait(2.1);  // the offer opens two seconds after the copy lands
  ASSERT_TRUE(world.keepItObj->activeSelf());
  world.Wait(4.8);
  EXPECT_TRUE(world.place(4).IsFilled());
  world.Wait(0.3);
  EXPECT_FALSE(world.place(4).IsFilled()) << "the slot is free again";
  EXPECT_FALSE(world.keepItObj->activeSelf());
  world.Fill({0, 0, 0, 0, 2});
  EXPECT_EQ(world.Levels()[4], 2) << "and takes a spinner";
}

}  // namespace
