/*
 * Checks a slot that holds a spinner: which look it shows on a map, how its spinner is hidden and
 * used again, and when it opens the keep-it offer. Each test plays one frame of a SpinnerWorld
 * first and then calls AddSpinner or RemoveSpinner on a slot directly.
 */
#include "game/floor/SpinnerPlace.h"

#include <gtest/gtest.h>

#include <string>

#include "game/floor/KeepItItem.h"
#include "game/floor/Spinner.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

TEST(SpinnerPlaceLook, TheSpecialMapShowsTheAlternativeLook) {
  struct Case {
    int map;
    bool spaceOnTwo;
    bool special;
  };
  // The switch moves the special look from map 5 to map 2, so with it on, map 5 goes back to the
  // basic look.
  const Case cases[] = {
      {5, false, true}, {2, false, false}, {2, true, true}, {5, true, false}, {1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + (c.spaceOnTwo ? " with the switch" : ""));
    WorldOptions options;
    options.store->SetInt("MaxMapID", 5);
    options.store->SetInt("MapID", c.map);
    if (c.spaceOnTwo) options.switches = {{"spaceLevelOnTwoEnabled", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    EXPECT_EQ(world.place(3).advPlace->activeSelf(), c.special);
    EXPECT_EQ(world.place(3).basicPlace->activeSelf(), !c.special);
  }
}

TEST(SpinnerPlaceFill, EmptyingHidesTheSpinnerAndRefillingReusesIt) {
  SpinnerWorld world;
  world.Step();
  EXPECT_FALSE(world.place(0).IsFilled());
  EXPECT_EQ(world.place(0).GetSpinner(), nullptr) << "no spinner before the first fill";
  world.place(0).AddSpinner(2, true);
  game::Spinner* first = world.place(0).GetSpinner();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(world.place(0).IsFilled());
  EXPECT_EQ(first->object().parent(), &world.place(0).object());
  world.place(0).RemoveSpinner();
  EXPECT_FALSE(world.place(0).IsFilled());
  EXPECT_FALSE(first->object().activeSelf());
  world.place(0).AddSpinner(5, false);
  // The same object comes back, so pointers to it stay good, but level and mergable are taken from
  // the new call.
  EXPECT_EQ(world.place(0).GetSpinner(), first);
  EXPECT_TRUE(first->object().activeSelf());
  EXPECT_EQ(first->level, 5);
  EXPECT_FALSE(first->mergable);
}

TEST(SpinnerPlaceKeepIt, ACopyThatIsNotMergeableOpensTheOfferTwoSecondsLater) {
  SpinnerWorld world;
  world.Step();
  world.place(4).AddSpinner(3, true);
  world.Wait(3.0);
  EXPECT_FALSE(world.keepItObj->activeSelf()) << "a mergeable spinner opens no offer";

  world.place(4).AddSpinner(3, false);
  // The two waits, 1.9 and then 2.05 s in all, enclose the delay of two seconds.
  world.Wait(1.9);
  EXPECT_FALSE(world.keepItObj->activeSelf());
  world.Wait(0.15);
  EXPECT_TRUE(world.keepItObj->activeSelf());
  // The offer must remember the slot that opened it, as it is one object for all slots.
  EXPECT_EQ(world.keepItObj->GetComponent<game::KeepItItem>()->_spinnerPlace.get(),
            &world.place(4));
}

}  // namespace
