/*
 * Checks how adding, merging, buying, saving and restoring spinners change the row, the line's
 * period and part value, and the stored counts. Tests fill the slots directly, which pulls no
 * lever, and then call the controller. A started merge locks further merges and takes effect one
 * second later, so the waits of 1.05 s look just after it has completed. MergeSpinner(true) asks
 * whether a pair exists, and MergeSpinner(false) starts the merge. The store is read back through
 * StoredCounts, where -1 marks a count that was not saved.
 */
#include "game/core/Managers/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/StoredDate.h"
#include "game/core/StoredValues.h"
#include "game/floor/Spinner.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

// The start value is a float widened to double, about 0.1000000015, so an exact comparison with a
// plain 0.1 would fail.
constexpr double kStartValue = static_cast<double>(0.1f);

// The index in the result is the spinner level. Level 0 is included so that a stray count stored
// there would show up.
std::vector<int> StoredCounts(SpinnerWorld& world, int map = 1) {
  std::vector<int> counts;
  for (int level = 0; level <= 10; ++level) {
    counts.push_back(
        world.store().GetInt("Spinner_" + std::to_string(map) + "_" + std::to_string(level), -1));
  }
  return counts;
}

// A world past its first frame, with the line at its start values.
class Economy : public ::testing::Test {
 public:
  Economy() { world.Step(); }
  game::GameController& controller() { return world.controller(); }
  SpinnerWorld world;
};

// Level 1 is the lowest pair, in slots 1 and 3, and its result goes to the earlier slot. That
// leaves level 2 in slots 0, 1 and 4; the first two pair up and slot 4 stays as it is.
TEST_F(Economy, AMergeTakesTheLowestPairOfTheEarliestSlots) {
  world.Fill({2, 1, 3, 1, 2});
  world.Wait(1.1);
  ASSERT_TRUE(controller().MergeSpinner(false));
  world.Wait(1.05);
  EXPECT_EQ(world.Levels(), (std::vector<int>{2, 2, 3, 0, 2, 0, 0, 0, 0}))
      << "slot 1 takes the level-2 result, slot 3 is emptied";
  world.Wait(1.1);
  ASSERT_TRUE(controller().MergeSpinner(false));
  world.Wait(1.05);
  EXPECT_EQ(world.Levels(), (std::vector<int>{3, 0, 3, 0, 2, 0, 0, 0, 0}));
}

// Level and flag must both fit: two spinners of level 4 do not pair when one is marked as not
// mergeable. The refused request must not leave the lock set.
TEST_F(Economy, SpinnersThatAreNotMergeableNeverPair) {
  world.place(0).AddSpinner(4, true);
  world.place(1).AddSpinner(4, false);
  EXPECT_FALSE(controller().MergeSpinner(true));
  EXPECT_FALSE(controller().MergeSpinner(false));
  EXPECT_FALSE(controller().mergeLocked);
}

TEST_F(Economy, WhileAMergeMovesOnlyQuestionsAndAddsGoOn) {
  world.Fill({1, 1, 2, 2});
  ASSERT_TRUE(controller().MergeSpinner(false));
  EXPECT_TRUE(controller().mergeLocked);
  EXPECT_FALSE(controller().MergeSpinner(false)) << "a second request is refused";
  EXPECT_TRUE(controller().MergeSpinner(true)) << "the moving pair still counts";
  EXPECT_TRUE(controller().AddSpinner(-1));
  world.Wait(1.05);
  EXPECT_FALSE(controller().mergeLocked);
  // The added spinner went to slot 4, since both slots of the moving pair stay taken until the
  // merge completes; slot 1 becomes free after that.
  EXPECT_EQ(world.Levels(), (std::vector<int>{2, 0, 2, 2, 1, 0, 0, 0, 0}));
}

// The first look at 0.9 s falls inside the one second move and the second at 1.05 s falls after
// it. The period, the part value, the save and the haptic all belong to the completion, so a merge
// under way has changed none of the first three.
TEST_F(Economy, TheMergeLeversApplyWhenTheMoveCompletes) {
  world.Fill({1, 1});
  const float period = world.fabric().cutTimerBase;
  const double value = world.fabric().candyPartValue;
  ASSERT_TRUE(controller().MergeSpinner(false));
  world.Wait(0.9);
  EXPECT_EQ(world.fabric().cutTimerBase, period);
  EXPECT_EQ(world.fabric().candyPartValue, value);
  EXPECT_EQ(StoredCounts(world)[1], -1) << "nothing saved yet";
  world.Wait(0.15);
  EXPECT_EQ(world.fabric().cutTimerBase, period - 0.03f);
  EXPECT_EQ(world.fabric().candyPartValue, value + value / 17.0);
  EXPECT_EQ(StoredCounts(world)[2], 1);
  EXPECT_EQ(StoredCounts(world)[1], 0);
  EXPECT_EQ(world.haptics->played,
            std::vector<engine::HapticPreset>{engine::HapticPreset::RigidImpact});
}

// An operation shortens the period by a fixed float amount and raises the part value by a fraction
// of itself: an add turns 3.0 into 3.0 + 3.0 / 25 = 3.12. The comparisons are exact, so the period
// must be computed in float and the value in double. Income leaves the period alone, and the easy
// switch has no effect on map 3.
TEST(SpinnerLevers, EachOperationPullsItsLeverInItsPrecision) {
  enum class Operation { Add, Merge, FullMerge, Income };
  struct Case {
    const char* name;
    Operation operation;
    int map;
    bool easy;
    float periodChange;
    double divisor;
  };
  const Case cases[] = {
      {"add", Operation::Add, 1, false, 0.015f, 25.0},
      {"add, easy map 1", Operation::Add, 1, true, 0.015f, 12.0},
      {"add, easy switch on map 3", Operation::Add, 3, true, 0.015f, 25.0},
      {"merge", Operation::Merge, 2, false, 0.03f, 17.0},
      {"merge, easy map 2", Operation::Merge, 2, true, 0.03f, 8.0},
      {"full merge", Operation::FullMerge, 1, false, 0.03f, 13.0},
      {"full merge, easy", Operation::FullMerge, 1, true, 0.03f, 6.0},
      {"income", Operation::Income, 1, false, 0.0f, 20.0},
      {"income, easy", Operation::Income, 2, true, 0.0f, 10.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOptions options;
    // The current map is held to the highest opened one, so this has to allow for the rows on maps
    // 2 and 3.
    options.store->SetInt("MaxMapID", 3);
    options.store->SetInt("MapID", c.map);
    if (c.easy) options.switches = {{"easyFirstLevel", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    if (c.operation == Operation::Merge) world.Fill({3, 3});
    if (c.operation == Operation::FullMerge) {
      world.Fill({1, 2, 3, 4, 5, 6, 7, 8, 9});
      // A full merge relies on the saved counts as well as the row, so both are brought into
      // agreement first.
      world.controller().SaveSpinners();
    }
    game::Fabric& line = world.fabric();
    // Set after the first frame and the fill, so the expected results start from known values.
    line.cutTimerBase = 0.9f;
    line.candyPartValue = 3.0;
    switch (c.operation) {
      case Operation::Add:
        ASSERT_TRUE(world.controller().AddSpinner(-1));
        break;
      case Operation::Merge:
        ASSERT_TRUE(world.controller().MergeSpinner(false));
        world.Wait(1.05);
        break;
      case Operation::FullMerge:
        world.controller().FullMerge();
        break;
      case Operation::Income:
        world.controller().BuyIncome();
        break;
    }
    EXPECT_EQ(line.cutTimerBase, 0.9f - c.periodChange);
    EXPECT_EQ(line.candyPartValue, 3.0 + 3.0 / c.divisor);
    EXPECT_EQ(world.store().GetFloat("CutTimerBase_" + std::to_string(c.map)), line.cutTimerBase);
    EXPECT_EQ(game::ReadStoredDouble("CandyPartValue_" + std::to_string(c.map), 0.0),
              line.candyPartValue);
  }
}

// A level of -1 means the controller's startLevel, 1 at first and 3 after the change, while the 6
// is used as given. The free slots are 0, 2 and 3, since slot 1 is already filled.
TEST_F(Economy, AddingFillsTheFirstFreeSlotStartsTheLineAndSaves) {
  world.fabric().started = false;
  world.spinnerArrow->SetActive(true);
  world.Fill({0, 2});
  EXPECT_TRUE(controller().AddSpinner(-1));
  EXPECT_TRUE(world.fabric().started);
  EXPECT_FALSE(world.spinnerArrow->activeSelf());
  controller().startLevel = 3;
  EXPECT_TRUE(controller().AddSpinner(-1));
  EXPECT_TRUE(controller().AddSpinner(6));
  EXPECT_EQ(world.Levels(), (std::vector<int>{1, 2, 3, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(StoredCounts(world), (std::vector<int>{0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0}));
}

// The counter moves even when the add is refused. It therefore passes 2 on the third request, and
// a hint that waits for exactly 2 no longer matches.
TEST(SpinnerAdd, AFullRowRefusesButStillCountsTowardsTheMergeHint) {
  WorldOptions options;
  options.slots = 2;
  options.firstStart = true;
  SpinnerWorld world(std::move(options));
  world.Step();
  ASSERT_EQ(world.controller().firstStart, 1);
  EXPECT_TRUE(world.controller().AddSpinner(-1));
  EXPECT_TRUE(world.controller().AddSpinner(-1));
  EXPECT_FALSE(world.controller().CanAddSpinner());
  const float period = world.fabric().cutTimerBase;
  EXPECT_FALSE(world.controller().AddSpinner(-1));
  EXPECT_EQ(world.fabric().cutTimerBase, period) << "no lever without a slot";
  EXPECT_EQ(world.controller().firstAdd, 3);
}

TEST(SpinnerMergeHint, ShowsAfterExactlyTwoAddsOfTheFirstRunAndEndsAtTheFirstMerge) {
  WorldOptions options;
  options.firstStart = true;
  SpinnerWorld world(std::move(options));
  world.Step();
  world.controller().AddSpinner(-1);
  world.controller().AddSpinner(-1);
  // Asking is what shows the arrow, so the hint depends on the question being put while the add
  // counter stands at 2.
  ASSERT_TRUE(world.controller().MergeSpinner(true));
  EXPECT_TRUE(world.mergeArrow->activeSelf());
  ASSERT_TRUE(world.controller().MergeSpinner(false));
  EXPECT_FALSE(world.mergeArrow->activeSelf());
  EXPECT_TRUE(world.controller().mergeArrowCompleted);
  world.Wait(1.1);
  world.controller().AddSpinner(-1);
  world.controller().AddSpinner(-1);
  // Puts the counter back to the value that showed the hint before. The pair exists and the count
  // fits, so what keeps the arrow hidden is the completed flag.
  world.controller().firstAdd = 2;
  EXPECT_TRUE(world.controller().MergeSpinner(true));
  EXPECT_FALSE(world.mergeArrow->activeSelf()) << "a started merge ends the hint for good";
}

// Slots are filled from the highest level down until they run out, so of four level 2 and three
// level 5 spinners two of level 2 find no place. Levels outside the range are pulled to its ends:
// 0 becomes 1 and 15 becomes 10. The stored counts stay as they were, even for spinners that did
// not fit.
TEST(SpinnerRestore, HighestLevelsTakeTheFirstSlotsAndNoLeverIsPulled) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> counts;  // level, count
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"one level 3 and two level 1", {{3, 1}, {1, 2}}, {3, 1, 1, 0, 0}},
      {"more than the slots", {{2, 4}, {5, 3}}, {5, 5, 5, 2, 2}},
      {"stored levels outside 1 to 10", {{0, 1}, {15, 1}}, {10, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOptions options;
    options.slots = 5;
    for (auto [level, count] : c.counts) {
      options.store->SetInt("Spinner_1_" + std::to_string(level), count);
    }
    options.store->SetFloat("CutTimerBase_1", 0.7f);
    SpinnerWorld world(std::move(options));
    world.Step();
    EXPECT_EQ(world.Levels(), c.levels);
    EXPECT_EQ(world.fabric().cutTimerBase, 0.7f) << "the stored period already holds the levers";
    EXPECT_EQ(world.store().GetInt("Spinner_1_" + std::to_string(c.counts.front().first)),
              c.counts.front().second)
        << "the restore saves nothing";
  }
}

// The limit is 10 plus the steps of the bought levels. Ordinary steps are 4, so three levels give
// 22. With bigger steps the first eight add 5 and the next two add 10: 10 + 40 + 20 = 70. A
// negative stored level counts as none.
TEST(SpinnerRestore, TheCapacityIsRebuiltFromTheBoughtLevels) {
  struct Case {
    int bought;
    bool biggerSteps;
    int limit;
  };
  const Case cases[] = {{0, false, 10}, {3, false, 22}, {10, false, 50},
                        {5, true, 35},  {10, true, 70}, {-4, false, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bought << (c.biggerSteps ? " bigger steps" : ""));
    WorldOptions options;
    options.store->SetInt("Upgrade_AddCapacity_1", c.bought);
    if (c.biggerSteps) options.switches = {{"increaseCapacityUpgrade", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    EXPECT_EQ(world.fabric()._partLimit, c.limit);
  }
}

// The step is chosen by the level held before the purchase, so with bigger steps a buy at level 7
// still adds 5 and a buy at level 8 adds 10.
TEST(SpinnerCapacity, OneBuyAddsTheStepOfTheLevelBeforeIt) {
  struct Case {
    int level;
    bool biggerSteps;
    int step;
  };
  const Case cases[] = {{0, false, 4}, {9, false, 4}, {7, true, 5}, {8, true, 10}};
  for (const auto& c : cases) {
    WorldOptions options;
    options.store->SetInt("Upgrade_AddCapacity_1", c.level);
    if (c.biggerSteps) options.switches = {{"increaseCapacityUpgrade", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    const int before = world.fabric()._partLimit;
    world.controller().BuyCapacity();
    EXPECT_EQ(world.fabric()._partLimit - before, c.step) << c.level;
  }
}

// Four conditions must hold together: the switch is on, the level is 3 to 6, at least 180 s have
// passed and a video is available. The rows break one condition at a time or sit on a boundary,
// and the delay itself counts as enough.
TEST(SpinnerKeepIt, AMergeMayLeaveACopyOnlyWhenEverythingAllows) {
  struct Case {
    const char* name;
    bool enabled;
    int level;
    double secondsSinceLast;
    bool videoAvailable;
    bool available;
  };
  const Case cases[] = {
      {"switched off", false, 4, 1000.0, true, false},
      {"level 3", true, 3, 1000.0, true, true},
      {"level 6", true, 6, 1000.0, true, true},
      {"level 2", true, 2, 1000.0, true, false},
      {"level 7", true, 7, 1000.0, true, false},
      {"exactly the delay", true, 4, 180.0, true, true},
      {"just before the delay", true, 4, 179.5, true, false},
      {"no video", true, 4, 1000.0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOptions options;
    if (c.enabled) options.switches = {{"keepItEnabled", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    world.ads->rewardedAvailable = c.videoAvailable;
    // No frame is stepped between writing the date and asking, so the rows at 180 and 179.5 s can
    // sit right at the limit.
    const engine::DateTime now = world.test().clock().Now();
    game::WriteStoredDate("KeepItDate", now - engine::TimeSpan::FromSeconds(c.secondsSinceLast));
    EXPECT_EQ(world.controller().AvailableForKeepIt(c.level), c.available);
  }
}

// The merge of slots 0 and 2 puts level 5 in slot 0 and leaves a level 4 in slot 2. The copy is
// not mergeable, so the save skips it and a restore would not bring it back.
TEST(SpinnerKeepIt, TheCopyStaysOutOfTheSaveAndStampsTheDate) {
  WorldOptions options;
  options.switches = {{"keepItEnabled", true}};
  SpinnerWorld world(std::move(options));
  world.Step();
  // One hour is well beyond the 180 s delay, so the date does not stand in the way.
  game::WriteStoredDate("KeepItDate", world.test().clock().Now() - engine::TimeSpan::FromHours(1));
  world.Fill({4, 0, 4});
  ASSERT_TRUE(world.controller().MergeSpinner(false));
  world.Wait(1.05);
  EXPECT_EQ(world.Levels(), (std::vector<int>{5, 0, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(world.place(2).GetSpinner()->mergable);
  EXPECT_EQ(StoredCounts(world)[4], 0);
  EXPECT_EQ(StoredCounts(world)[5], 1);
  const double stampedAgo =
      (world.test().clock().Now() - *game::ReadStoredDate("KeepItDate")).TotalSeconds();
  EXPECT_GE(stampedAgo, 0.0);
  // The merge completed at 1 s, three frames before the look.
  EXPECT_LT(stampedAgo, 0.06) << "stamped when the merge completed";
  world.place(1).AddSpinner(4, true);
  EXPECT_FALSE(world.controller().MergeSpinner(true)) << "the copy never pairs";
}

// The offer needs one spinner of each level from 1 to 9. With level 9 missing the check shows
// nothing; an add at start level 9 completes the set and brings the offer up. Accepting it turns
// the nine into one level 10.
TEST_F(Economy, TheFullMergeOfferFollowsAnAddThatCompletesTheRow) {
  world.Fill({1, 2, 3, 4, 5, 6, 7, 8, 0});
  controller().SaveSpinners();
  controller().IsFullCheck();
  EXPECT_FALSE(world.fullMergeObj->activeSelf());
  controller().startLevel = 9;
  ASSERT_TRUE(controller().AddSpinner(-1));
  EXPECT_TRUE(world.fullMergeObj->activeSelf());

  controller().FullMerge();
  EXPECT_EQ(world.Levels(), (std::vector<int>{10, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(world.fullMergeObj->activeSelf());
  EXPECT_EQ(StoredCounts(world), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// Two of the three level 1 spinners become a level 2, which completes levels 1 to 9 without an
// add.
TEST(SpinnerFullMerge, AMergeThatLeavesOneOfEachLevelShowsNoOffer) {
  WorldOptions options;
  options.slots = 10;
  SpinnerWorld world(std::move(options));
  world.Step();
  world.Fill({1, 1, 1, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_TRUE(world.controller().MergeSpinner(false));
  world.Wait(1.05);
  EXPECT_EQ(StoredCounts(world), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_FALSE(world.fullMergeObj->activeSelf()) << "the check runs only after an add and at start";
}

// The offer is forced visible after level 9 has gone, so FullMerge must check for itself. Acting
// on visibility alone would use up eight spinners and pull the lever.
TEST_F(Economy, AStaleFullMergeOfferDoesNothing) {
  world.Fill({1, 2, 3, 4, 5, 6, 7, 8, 9});
  controller().SaveSpinners();
  world.fullMergeObj->SetActive(true);
  world.place(8).RemoveSpinner();
  controller().SaveSpinners();
  const double value = world.fabric().candyPartValue;
  controller().FullMerge();
  EXPECT_EQ(world.Levels(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
  EXPECT_EQ(world.fabric().candyPartValue, value);
}

// After 20 frames, a third of a second, the move is unfinished. The reload must complete it and
// save before the new scene restores, otherwise the levers would be lost and the pair would come
// back unmerged.
TEST(SpinnerMergeReload, AMergeStillMovingWhenTheSceneReloadsIsSavedFirst) {
  SpinnerWorld world;
  world.Step();
  world.Fill({2, 0, 2});
  world.controller().SaveSpinners();
  const float period = world.fabric().cutTimerBase;
  const double value = world.fabric().candyPartValue;
  ASSERT_TRUE(world.controller().MergeSpinner(false));
  world.Step(20);
  world.Reload();
  EXPECT_EQ(StoredCounts(world)[2], 0);
  EXPECT_EQ(StoredCounts(world)[3], 1);
  EXPECT_EQ(world.store().GetFloat("CutTimerBase_1"), period - 0.03f);
  EXPECT_EQ(game::ReadStoredDouble("CandyPartValue_1", 0.0), value + value / 17.0);
  EXPECT_EQ(world.Levels(), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(world.controller().mergeLocked);
}

// Here no new scene is loaded, so the finished merge has to reach the store while the old one is
// being taken down.
TEST(SpinnerMergeReload, AMergeStillMovingWhenTheGameQuitsIsStoredByTheScenesEnd) {
  SpinnerWorld world;
  world.Step();
  world.Fill({2, 0, 2});
  world.controller().SaveSpinners();
  ASSERT_TRUE(world.controller().MergeSpinner(false));
  world.Step(20);
  world.test().engine().scenes().Unload();  // what quitting does before its last save
  EXPECT_EQ(StoredCounts(world)[2], 0);
  EXPECT_EQ(StoredCounts(world)[3], 1);
}

// Stale counts are overwritten with 0, even at level 19, which lies beyond the ten usable levels.
// The emptied slot 1 and the non-mergeable level 2 are not counted, which leaves one level 3 and
// one level 1.
TEST_F(Economy, SavingCountsOnlyFilledMergeableSlotsAndClearsTheRest) {
  world.store().SetInt("Spinner_1_7", 5);
  world.store().SetInt("Spinner_1_19", 2);
  world.Fill({3, 3, 1});
  world.place(1).RemoveSpinner();
  world.place(3).AddSpinner(2, false);
  controller().SaveSpinners();
  EXPECT_EQ(StoredCounts(world), (std::vector<int>{0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(world.store().GetInt("Spinner_1_19", -1), 0);
  EXPECT_EQ(world.store().KindOf("CandyPartValue_1"), engine::StoredKind::String);
  EXPECT_EQ(world.store().KindOf("CutTimerBase_1"), engine::StoredKind::Float);
  // Filling and emptying slots directly moved no lever, so the saved part value is still the start
  // value.
  EXPECT_EQ(game::ReadStoredDouble("CandyPartValue_1", 0.0), kStartValue);
}

}  // namespace
