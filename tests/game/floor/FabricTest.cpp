/*
 * Runs the line frame by frame and checks its cutting, selling, income figures, labels, popups and
 * restored state. A helper stores the period and slot levels, builds the world and steps one
 * frame, after which a test may change fields directly. Getters reflect such a change at once,
 * while labels and the period's floor need another frame. Checks of cuts step the world to the
 * next cut and read the line in that same frame, before the countdown moves on.
 */
#include "game/floor/Fabric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/floor/CandyBase.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using line_test::LineOptions;
using line_test::LineWorld;

// The part value starts as a single-precision 0.1, which widens to 0.10000000149011612. A plain
// double 0.1 would fail the double comparisons below.
constexpr double kPartValue = static_cast<double>(0.1f);

// A line whose stored period and slot levels are set before the scene starts.
std::unique_ptr<LineWorld> LineWith(float cutTimerBase, std::vector<int> slotLevels = {1},
                                    LineOptions options = {}) {
  options.store->SetFloat("CutTimerBase_1", cutTimerBase);
  // Type 3 is unlocked so that the stored slots may have levels 1 to 3.
  options.store->SetInt("CandyLevel_1", 3);
  options.store->SetInt("CandyCount_1", static_cast<int>(slotLevels.size()));
  for (std::size_t i = 0; i < slotLevels.size(); ++i) {
    options.store->SetInt("Candy_Type_1_" + std::to_string(i), slotLevels[i]);
  }
  auto world = std::make_unique<LineWorld>(std::move(options));
  // The stored values are restored in this frame, so every test that uses the helper begins one
  // frame into the first countdown.
  world->Step();
  return world;
}

TEST(CutCycle, ThreeSlotsOverfillTheBoxToTwelve) {
  auto world = LineWith(0.5f, {1, 1, 1});
  game::Fabric& line = world->fabric();
  double balance = world->currency().count;
  std::vector<int> counts;
  std::vector<std::string> labels;
  for (int cut = 0; cut < 4; ++cut) {
    ASSERT_TRUE(world->StepToNextCut());
    counts.push_back(line.partCount);
    // The part count is read at the cut itself, but the label needs one more frame to follow it.
    world->Step();
    labels.push_back(line.limitText->text());
  }
  // Each cut adds three parts, one for each slot. Nine is still below the limit of ten, so a
  // fourth cut goes into the same box and brings it to twelve; parts over the limit are kept.
  EXPECT_EQ(counts, (std::vector<int>{3, 6, 9, 12}));
  EXPECT_EQ(labels, (std::vector<std::string>{"3/10", "6/10", "9/10", "12/10"}));
  // The full box was sold with all twelve parts in it.
  EXPECT_DOUBLE_EQ(world->currency().count - balance, 12 * kPartValue);
  EXPECT_TRUE(line.move);
}

TEST(CutCycle, TheCutPeriodNeverStaysBelowItsFloorWhileTheLineRuns) {
  auto world = LineWith(1.5f);
  game::Fabric& line = world->fabric();
  line.cutTimerBase = 0.065f;
  // Until the next frame the rates follow the lowered period.
  EXPECT_DOUBLE_EQ(line.GetCalcValueWithoutBoost(), kPartValue * 15.384615898132324);
  world->Step();
  // The running line raises 0.065 to 0.08 in its own field, so the base period is corrected and
  // not just the countdown made from it.
  EXPECT_EQ(line.cutTimerBase, 0.08f);

  line.started = false;
  line.cutTimerBase = 0.065f;
  world->Step();
  EXPECT_EQ(line.cutTimerBase, 0.065f) << "an idle line keeps what it was given";
}

TEST(CutCycle, TheNextCutComesAfterTheBoostedPeriodAndNeverSoonerThanTheFloor) {
  struct Case {
    float cutTimerBase;
    bool tap;
    int windLevel;  // 0: no wind
    float expected;
  };
  // A tap takes a third off the base, wind then divides by one plus its level, and the result is
  // raised to 0.055 if lower. So 0.9 with tap and wind 2 gives 0.6 / 3 = 0.2, while 0.2 with wind
  // 4 gives 0.2 / 5 = 0.04 and is raised.
  const std::vector<Case> cases{
      {1.5f, false, 0, 1.5f},   {1.5f, true, 0, 1.0f},
      {0.9f, true, 2, 0.2f},    {0.08f, true, 0, 0.055f},  // 0.0533 is raised
      {0.2f, false, 4, 0.055f},                            // 0.04 is raised
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cutTimerBase);
    auto world = LineWith(c.cutTimerBase);
    game::GameController& controller = world->controller();
    // Auto-tap keeps the line's tap boost on; without it and without taps the boost is off.
    // The controller copies the wind.
    controller.autoTapActive = c.tap;
    world->fabric().tapBoost = c.tap;
    controller.windBoost = c.windLevel > 0;
    controller.windBoostLevel = c.windLevel;
    ASSERT_TRUE(world->StepToNextCut());
    // At the frame of a cut the countdown has just been reloaded, so it holds the whole next
    // period.
    EXPECT_FLOAT_EQ(world->fabric()._cutTimer, c.expected);
  }
}

TEST(CutCycle, WindAndTapSpeedUpProductionMoreThanTheRateLabelShows) {
  auto world = LineWith(1.5f, {1});
  game::Fabric& line = world->fabric();
  // With a part worth 1, the box value and the label show the boost factors directly.
  line.candyPartValue = 1.0;
  game::GameController& controller = world->controller();
  controller.autoTapActive = true;
  line.tapBoost = true;
  controller.windBoost = true;
  controller.windBoostLevel = 2;
  ASSERT_TRUE(world->StepToNextCut());
  // Each part x 1.4, the period (1.5 - 0.5) / 3.
  EXPECT_DOUBLE_EQ(line.boxValue, static_cast<double>(1.4f));
  // Parts worth 1.4 at three cuts a second make 4.2 per second, well above the 1.50 on the label.
  EXPECT_FLOAT_EQ(line._cutTimer, 1.0f / 3.0f);
  world->Step();
  // The label: the tap-boosted rate (1 part per second) x (1 + 2 x 0.25).
  EXPECT_EQ(line.incomeValue->text(), "$1.50/s");
}

TEST(PartValue, GrowsLinearlyOrByTwentyPercentPerLevel) {
  struct Case {
    int level;
    bool decrease;
    double expected;
  };
  // The linear form multiplies the part value by the level: level 3 gives 0.3. The other
  // multiplies by 1.2 for each level above the first: 0.1, 0.12, 0.144. The long literals carry
  // the rounding of a single-precision 1.2.
  const std::vector<Case> cases{
      {1, false, kPartValue},        {3, false, 3 * kPartValue},
      {1, true, kPartValue},         {2, true, kPartValue * 1.2000000476837158},
      {3, true, 0.1440000135898594},
  };
  auto world = LineWith(1.5f, {1});
  game::Fabric& line = world->fabric();
  // The level is set on the slot itself, without a purchase, because the value is worked out from
  // the current fields at each call.
  game::CandyBase& slot = *line.candyBases.front();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.decrease ? " decreasing" : " linear"));
    line.candyValueDecrase = c.decrease;
    slot._candyLevel = c.level;
    EXPECT_DOUBLE_EQ(line.GetCandyPartValue(slot), c.expected);
  }
}

TEST(PartValue, TheSwitchIsCopiedAtTheFirstFrame) {
  LineOptions options;
  options.switches = {{"candyValueDecrease", true}};
  auto world = LineWith(1.5f, {1}, std::move(options));
  EXPECT_TRUE(world->fabric().candyValueDecrase);
}

TEST(IncomeFigures, TakeSinglePrecisionReciprocalsAndDoubleSums) {
  struct Case {
    float cutTimerBase;
    bool tap;
    int windLevel;
    double without;
    double withBoost;
    double shown;
  };
  // Three slots of levels 1, 2 and 3: six parts' worth per period.
  const double six = 6 * kPartValue;
  // The boosted figure assumes a tap even when none is on, while the shown one includes tap and
  // wind just when active. At a base of 1.0 with wind 2 they are 0.6 x 1.5 for both, by different
  // routes: a period of 2/3, or a wind factor of 1 + 2 x 0.25. In the last row 0.08 less a third
  // is 0.0533, and its reciprocal 18.75 shows that the floor of the real cuts does not apply here.
  const std::vector<Case> cases{
      {1.5f, false, 0, 0.4000000178813936, six * 1.0, 0.4000000178813936},
      {1.5f, true, 0, 0.4000000178813936, six * 1.0, six * 1.0},
      {1.0f, false, 2, six, six * 1.5000001192092896, six * 1.5},
      {0.08f, true, 4, six * 12.5, six * 18.75, six * 18.75 * 2.0},
  };
  auto world = LineWith(1.5f, {1, 2, 3});
  game::Fabric& line = world->fabric();
  ASSERT_EQ(line.GetCandyCount(), 3);
  game::GameController& controller = world->controller();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cutTimerBase);
    line.cutTimerBase = c.cutTimerBase;
    line.tapBoost = c.tap;
    // Set on the line directly, since no frame runs in this loop to copy it from the controller.
    // The wind level is read from the controller.
    line.windBoost = c.windLevel > 0;
    controller.windBoostLevel = c.windLevel;
    EXPECT_DOUBLE_EQ(line.GetCalcValueWithoutBoost(), c.without);
    EXPECT_DOUBLE_EQ(line.GetCalcValueWithBoost(), c.withBoost);
    EXPECT_DOUBLE_EQ(line.GetCalcValue(), c.shown);
  }
}

TEST(RateLabel, ShowsDollarsBelowAHundredAndMoneyTextFromAHundred) {
  struct Case {
    double partValue;
    std::string expected;
  };
  // One level-1 slot with a period of one second earns exactly its part value per second. The
  // second text comes from the same formatter as the label, so the row fixes the threshold and not
  // the formatter's style.
  const std::vector<Case> cases{
      {99.99, "$99.99/s"},
      {100.0, game::CurrencyManager::CountToStr(100.0) + "/s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    auto world = LineWith(1.0f);
    world->fabric().candyPartValue = c.partValue;
    world->Step();
    EXPECT_EQ(world->fabric().incomeValue->text(), c.expected);
  }
}

TEST(PartPopup, ShowsTheValueWithTwoDecimalsOneDecimalOrAsMoneyText) {
  struct Case {
    double partValue;
    std::string expected;
  };
  // Each row from the second on sits exactly on a threshold: 10 switches to one decimal, 100 to
  // money text.
  const std::vector<Case> cases{
      {9.5, "+$9.50"},
      {10.0, "+$10.0"},
      {100.0, "+" + game::CurrencyManager::CountToStr(100.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    auto world = LineWith(1.0f);
    world->fabric().candyPartValue = c.partValue;
    ASSERT_TRUE(world->StepToNextCut());
    EXPECT_EQ(world->LastPopupText("PlusOne"), c.expected);
    EXPECT_EQ(world->fabric()._pOneTimer, 0.15f);
    // Stopping the line keeps further cuts from adding popups during the wait, which runs just
    // past their one second of life.
    world->fabric().started = false;
    world->Wait(1.05);
    EXPECT_TRUE(world->Popups("PlusOne").empty()) << "a popup lives one second";
  }
}

TEST(PartPopup, ShowsForEverySlotOfACutAtMostOncePerThrottleWindow) {
  // A cut every five frames; the throttle lets every second cut show.
  auto world = LineWith(0.08f, {1, 1, 1});
  // The numbers are popups on screen, not new ones. The first cut falls inside the window and
  // shows none, the second shows three, the third adds none, and the fourth adds three while the
  // earlier ones are still alive.
  std::vector<std::size_t> shown;
  for (int cut = 0; cut < 4; ++cut) {
    ASSERT_TRUE(world->StepToNextCut());
    shown.push_back(world->Popups("PlusOne").size());
  }
  EXPECT_EQ(shown, (std::vector<std::size_t>{0, 3, 3, 6}));
}

TEST(CutSlices, SpawnAtTheBladeHalfAsThickAsTheAdvanceAndPushedAlongTheBelt) {
  auto world = LineWith(1.0f);
  world->random->floats = {0.5f};  // the sideways push
  engine::SceneObject& slot = *world->fabric().candy;
  // Where the slot stood at its last cut: the start of the scene.
  engine::Vec3 start = world->fabric().candyStart;
  ASSERT_TRUE(world->StepToNextCut());
  std::vector<engine::SceneObject*> parts = world->scene().FindAllByTag("CandyPart");
  ASSERT_EQ(parts.size(), 1u);
  engine::SceneObject& part = *parts.front();
  // The belt carried the slot one unit per second until the cut, one period and a frame.
  float advance = 1.0f + line_test::kFrame;
  // The slice is half as thick as the distance the slot travelled since its last cut, roughly 0.5
  // for one unit. The tolerance allows for the cut falling on a whole frame.
  EXPECT_NEAR(part.transform().localScale().y, advance * 0.5f, 0.02f);
  auto* body = part.GetComponent<engine::RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->velocity.x, 4.0f);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.6f);
  EXPECT_FLOAT_EQ(body->velocity.z, 0.01f);
  // The slice's centre lies half its thickness behind the cutting place, hence the subtraction.
  // The wider tolerance covers movement within the frame.
  EXPECT_NEAR(part.transform().position().x, start.x + advance + 5.0f - advance * 0.5f + 0.1f,
              0.15f);
  // The slot went back to where it started.
  EXPECT_FLOAT_EQ(slot.transform().localPosition().x, start.x);
}

TEST(StartRestore, ReadsThePartValuePeriodAndBoxesSold) {
  LineOptions options;
  options.store->SetInt("SellBoxCount", 7);
  options.store->SetString("CandyPartValue_1", "0.25");
  auto world = LineWith(0.75f, {1}, std::move(options));
  game::Fabric& line = world->fabric();
  EXPECT_EQ(line.candyPartValue, 0.25);
  EXPECT_EQ(line.cutTimerBase, 0.75f);
  EXPECT_EQ(line.boxCount, 7);
  // The helper's single frame has already been taken off the countdown. One loaded before the
  // restore would have started from 1.5 instead of 0.75.
  EXPECT_FLOAT_EQ(line._cutTimer, 0.75f - line_test::kFrame)
      << "the first countdown takes the restored period";
  // With seven boxes sold, the three boxes on the line carry the next numbers, 8 to 10.
  EXPECT_EQ(world->BoxLabel(0), "#8");
  EXPECT_EQ(world->BoxLabel(1), "#9");
  EXPECT_EQ(world->BoxLabel(2), "#10");
}

TEST(StartRestore, MissingKeysGiveTheInitialValues) {
  LineWorld world;
  world.Step();
  game::Fabric& line = world.fabric();
  EXPECT_EQ(line.candyPartValue, 0.10000000149011612);
  EXPECT_EQ(line.cutTimerBase, 1.5f);
  EXPECT_EQ(line.boxCount, 0);
  EXPECT_EQ(world.BoxLabel(0), "#1");
}

TEST(FirstFrame, RebuildsTheStoredSlotsAndShowsOneModelPerSlot) {
  // The levels are out of order on purpose: a rebuild that sorted or shifted the slots would fail
  // the comparison below.
  auto world = LineWith(1.5f, {2, 1, 3});
  game::Fabric& line = world->fabric();
  ASSERT_EQ(line.GetCandyCount(), 3);
  std::vector<int> levels;
  for (const auto& base : line.candyBases) levels.push_back(base->GetCandyLevel());
  EXPECT_EQ(levels, (std::vector<int>{2, 1, 3}));
  std::vector<float> z;
  for (const auto& slot : line.candies) z.push_back(slot->transform().localPosition().z);
  EXPECT_EQ(z, (std::vector<float>{0.5f, 0.0f, -0.5f}));
  // Only the map's model of the slot's level shows.
  for (std::size_t i = 0; i < line.candies.size(); ++i) {
    // The count catches a second visible model, and the check after it catches the wrong one.
    // Models are ordered by level from zero, so level 2 is child 1.
    int shown = 0;
    for (const auto& model : line.candies[i]->children()) shown += model->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(line.candies[i]->children()[static_cast<std::size_t>(levels[i] - 1)]->activeSelf());
  }
  // Restoring slots logs the same event as buying them, so a test that compares event lists has to
  // clear them after the first frame.
  EXPECT_NE(world->analytics->LastEvent("SlotAdd_Map1_Slot3"), nullptr);
}

TEST(Capacity, AddsToTheLimit) {
  auto world = LineWith(1.5f);
  // The amount is added to the limit of ten, and the label picks up 15 on the next frame.
  world->fabric().AddCapacity(5);
  world->Step();
  EXPECT_EQ(world->fabric().limitText->text(), "0/15");
}

}  // namespace
