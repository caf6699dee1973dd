/*
 * Follows a sale on the cutting line from SellBox to its later effects. The money, the counters
 * and the popups for reached targets are checked right after the call; the slide of the box queue,
 * the closed box's flight and the newly drawn type of the recycled box are checked after stepping
 * frames. Most tests start from IdleLine, set the front box, timers or switches by hand, and then
 * sell. Random draws, ad availability and the clock come from the test world, so the outcomes and
 * times are exact enough to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/Achivement.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/Box.h"
#include "game/floor/Fabric.h"
#include "game/logistics/PlatinumBoxItem.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using game::BoxType;
using game::CurrencyManager;
using line_test::kFrame;
using line_test::LineOptions;
using line_test::LineWorld;

// A line that produces nothing by itself, so that a test sets the box it sells.
std::unique_ptr<LineWorld> IdleLine(LineOptions options = {}) {
  auto world = std::make_unique<LineWorld>(std::move(options));
  world->Step();
  world->fabric().started = false;
  return world;
}

// The type is held both by the box and by the line, so both are set and the sale finds them in
// agreement.
void MakeFront(LineWorld& world, BoxType type, double value) {
  world.box(0).SetSpecial(type);
  world.fabric().currentBoxType = type;
  world.fabric().boxValue = value;
}

// Looks only at the canvas's direct children and keeps their order, which the callers compare with
// the expected order of the popups. The pointers are borrowed from the canvas.
std::vector<game::Achivement*> Challenges(LineWorld& world) {
  std::vector<game::Achivement*> found;
  for (const auto& child : world.canvas->children()) {
    if (auto* popup = child->GetComponent<game::Achivement>()) found.push_back(popup);
  }
  return found;
}

TEST(BoxSale, CreditsTheBoxValueByItsTypeAndClearsThePlatinumReward) {
  struct Case {
    BoxType type;
    bool reward;
    double credited;
  };
  // From a value of 3, a bonus box pays double, 6. A platinum box pays five times as much, 15, but
  // only with its reward set; without it, it pays like a basic box. The reward adds nothing to a
  // basic box.
  const std::vector<Case> cases{
      {BoxType::Basic, false, 3.0}, {BoxType::Bonus, false, 6.0}, {BoxType::Plat, true, 15.0},
      {BoxType::Plat, false, 3.0},  {BoxType::Basic, true, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.reward ? " rewarded" : ""));
    auto world = IdleLine();
    MakeFront(*world, c.type, 3.0);
    world->fabric().getRewardForPlat = c.reward;
    double before = world->currency().count;
    world->fabric().SellBox();
    EXPECT_DOUBLE_EQ(world->currency().count - before, c.credited);
    EXPECT_EQ(world->LastPopupText("GainMoney"), CurrencyManager::CountToStr(c.credited));
    // Holds for the rewarded basic box too: the flag is dropped with any of these sales, so it
    // cannot carry over to a later platinum box.
    EXPECT_FALSE(world->fabric().getRewardForPlat);
    EXPECT_EQ(world->fabric().boxValue, 0.0);
  }
}

TEST(BoxSale, TheFrontBoxLeavesAfterTheBoxChangeDurationAndTheQueueSettlesAQuarterLater) {
  struct Case {
    float cutTimerBase;
    float d;
  };
  // The durations fit the cut timer minus 0.35 with a floor of 0.3: 1.5 gives 1.15 and 1.0 gives
  // 0.65, while 0.5 would give 0.15 and is raised to 0.3.
  const std::vector<Case> cases{{1.5f, 1.15f}, {1.0f, 0.65f}, {0.5f, 0.3f}, {0.08f, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cutTimerBase);
    EXPECT_FLOAT_EQ(game::Fabric::GetBoxChangeDuration(c.cutTimerBase), c.d);
    auto world = IdleLine();
    game::Fabric& line = world->fabric();
    line.cutTimerBase = c.cutTimerBase;
    // Keeps the objects and not their indices, because the sale reorders the queue.
    engine::SceneObject* sold = line.boxes[0].get();
    engine::SceneObject* second = line.boxes[1].get();
    engine::Vec3 frontPlace = sold->transform().localPosition();
    // World coordinates here, but local ones for the front place, to match the comparisons further
    // down.
    engine::Vec3 lastPlace = line.boxes[2]->transform().position();
    // Starts from a count other than 0, so the check after the move proves a reset.
    line.partCount = 4;
    line.SellBox();
    EXPECT_TRUE(line.move);
    int frames = 0;
    // The limit on frames ends the test if the move never finishes.
    while (line.move && frames < 200) {
      world->Step();
      ++frames;
    }
    // The move can end only on a whole frame, so the measured time may differ from d by about one
    // frame.
    EXPECT_NEAR(frames * kFrame, c.d, 1.5f * kFrame);
    EXPECT_EQ(line.partCount, 0);
    // The sold box went to the back of the queue, where the last box stood.
    EXPECT_EQ(line.boxes.back().get(), sold);
    EXPECT_EQ(sold->transform().position(), lastPlace);
    EXPECT_EQ(line.boxes.front().get(), second);
    // The second box is still settling when the move flag drops, so its final place is compared
    // only after this wait.
    world->Wait(0.25 + kFrame);
    EXPECT_NEAR(second->transform().localPosition().x, frontPlace.x, 1e-4f);
  }
}

TEST(BoxSale, TheLidSlamsAndTheClosedBoxFliesToTheWarehouseOnFixedTimes) {
  auto world = IdleLine();
  game::Fabric& line = world->fabric();
  engine::SceneObject& lid = *line.boxCloser;
  engine::SceneObject& closed = *line.closedBox;
  engine::Vec3 start = closed.transform().position();
  line.SellBox();
  // Above any height the lid takes, so the first frame already replaces it.
  float lowest = 10.0f;
  double slamAt = 0.0;
  double shownFrom = -1.0;
  double shownUntil = -1.0;
  engine::Vec3 lastShownAt;
  // At 60 frames a second, 100 frames last about 1.67 s, which takes in the end of the flight at
  // 1.5 s.
  for (int frame = 1; frame <= 100; ++frame) {
    world->Step();
    double t = frame * kFrame;
    float y = lid.transform().localPosition().y;
    // Strictly lower, so slamAt keeps the first frame at the bottom and not a later one at the
    // same height.
    if (y < lowest) {
      lowest = y;
      slamAt = t;
    }
    if (frame == 48) {
      EXPECT_NEAR(y, 1.15f, 0.01f) << "at the end of its dip at 0.8 s";
    }
    if (closed.activeSelf()) {
      // A negative time means that the closed box has not been seen yet; only its first visible
      // frame is kept here.
      if (shownFrom < 0.0) shownFrom = t;
      shownUntil = t;
      lastShownAt = closed.transform().position();
    }
  }
  EXPECT_NEAR(lowest, -0.7f, 1e-4f);
  EXPECT_NEAR(slamAt, 1.1, 1.5 * kFrame);
  EXPECT_NEAR(lid.transform().localPosition().y, 1.5f, 1e-4f) << "back at rest";
  // The closed box appears at the moment the lid reaches its lowest point and flies for 0.4 s,
  // from 1.1 s to 1.5 s.
  EXPECT_NEAR(shownFrom, 1.1, 1.5 * kFrame);
  EXPECT_NEAR(shownUntil, 1.5, 1.5 * kFrame);
  engine::Vec3 goal = world->warehouse->transform().position();
  // The last visible frame can come just before the arrival, hence the wide tolerance.
  EXPECT_NEAR(lastShownAt.x, goal.x, 1.0f);
  EXPECT_FALSE(closed.activeSelf());
  // Hidden again, the box is put back where it started, ready for the next sale.
  EXPECT_EQ(closed.transform().position(), start);
  EXPECT_FLOAT_EQ(closed.transform().localScale().x, 0.75f) << "its scale stays";
}

TEST(BoxTypeDraw, DrawsTheRecycledBoxFromTheTimerAndTheRandomSource) {
  struct Case {
    const char* name;
    float timer;
    BoxType sold;
    std::vector<int> draws;
    BoxType expected;
    float timerAfter;  // `counted`: only counted down
  };
  // A marker for cases that draw no new timer, not a time to expect.
  const float counted = -1000.0f;
  // A running timer turns even a sold bonus box into a basic one. Once the timer has run out, a
  // number is drawn: 50 keeps the sold type, 51 gives a bonus box. Only then does a second draw
  // set the new timer, so {51, 70} means a bonus box and 70 seconds.
  const std::vector<Case> cases{
      {"timer running", 5.0f, BoxType::Bonus, {}, BoxType::Basic, counted},
      {"r 50 keeps basic", -5.0f, BoxType::Basic, {50}, BoxType::Basic, counted},
      {"r 50 keeps bonus", -5.0f, BoxType::Bonus, {50}, BoxType::Bonus, counted},
      {"r 51 gives bonus", -5.0f, BoxType::Basic, {51, 70}, BoxType::Bonus, 70.0f},
      {"r 99 gives bonus", -5.0f, BoxType::Basic, {99, 89}, BoxType::Bonus, 89.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto world = IdleLine();
    game::Fabric& line = world->fabric();
    MakeFront(*world, c.sold, 1.0);
    line.specialBoxTimer = c.timer;
    world->random->ints = {c.draws.begin(), c.draws.end()};
    // The world rank draws from the same source; keep it out of the way.
    world->controller().richestTimer = 1e9f;
    line.SellBox();
    world->Wait(1.2);
    // The sold box is now last in the queue of three, at index 2.
    game::Box& recycled = world->box(2);
    EXPECT_EQ(recycled._type, c.expected);
    EXPECT_EQ(recycled.boxNumber->text(), "#4");
    EXPECT_EQ(line.currentBoxType, BoxType::Basic) << "the new front box's type";
    if (c.timerAfter != counted) {
      // The box changes after 1.15 s of the 1.2 s waited, so the new timer has already run for
      // 0.05 s: 70 becomes about 69.95.
      EXPECT_NEAR(line.specialBoxTimer, c.timerAfter - (1.2f - 1.15f), 0.02f);
      // Also proves the number and order of the draws: first the type, then the timer.
      EXPECT_EQ(world->random->intRanges, (std::vector<std::pair<int, int>>{{0, 100}, {70, 90}}));
    } else {
      EXPECT_LT(line.specialBoxTimer, c.timer);
    }
  }
}

TEST(BoxTypeDraw, APlatinumBoxNeedsTheSwitchTheDelayAndAVideo) {
  struct Case {
    bool enabled;
    double secondsSinceLast;
    bool video;
    BoxType expected;
  };
  // The first case meets all three conditions, and each of the others breaks exactly one.
  const std::vector<Case> cases{
      {true, 200.0, true, BoxType::Plat},
      {false, 200.0, true, BoxType::Basic},
      {true, 148.0, true, BoxType::Basic},  // 149.15 s at the recycle
      {true, 200.0, false, BoxType::Basic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enabled) + " " + std::to_string(c.secondsSinceLast));
    LineOptions options;
    options.switches = {{"platBoxEnabled", c.enabled}};
    auto world = IdleLine(std::move(options));
    world->ads->rewardedAvailable = c.video;
    engine::DateTime last =
        world->test().clock().Now() - engine::TimeSpan::FromSeconds(c.secondsSinceLast);
    game::WriteStoredDate("PlatBoxDate", last);
    world->fabric().SellBox();
    world->Wait(1.2);
    EXPECT_EQ(world->box(2)._type, c.expected);
    // The date may move only when a platinum box is made; if it also moved on a refusal, each sale
    // would start the delay again.
    bool dated = game::ReadStoredDate("PlatBoxDate") != last;
    EXPECT_EQ(dated, c.expected == BoxType::Plat);
  }
}

TEST(BoxTypeDraw, APlatinumBoxKeepsItsOldNumberAndTheNextBoxSkipsOne) {
  LineOptions options;
  options.switches = {{"platBoxEnabled", true}};
  auto world = IdleLine(std::move(options));
  game::WriteStoredDate("PlatBoxDate",
                        world->test().clock().Now() - engine::TimeSpan::FromSeconds(500.0));
  game::Fabric& line = world->fabric();
  line.SellBox();
  world->Wait(1.2);
  EXPECT_EQ(world->box(2)._type, BoxType::Plat);
  // The sold box was #1 and keeps that label. Its recycling still uses up number 4 without writing
  // it, which is why the next recycled box reads #5.
  EXPECT_EQ(world->BoxLabel(2), "#1");
  line.SellBox();  // "PlatBoxDate" is now: the next box is plain
  world->Wait(1.2);
  EXPECT_EQ(world->box(2)._type, BoxType::Basic);
  EXPECT_EQ(world->BoxLabel(2), "#5") << "the last number written was #3";
}

TEST(BoxSale, SlidesAtMost249PartsAndRemovesTheRestAtOnce) {
  auto world = IdleLine();
  std::vector<engine::SceneObject*> parts;
  for (int i = 0; i < 250; ++i) parts.push_back(&line_test::SpawnLoosePart(*world));
  world->Step();
  // A Ref can tell that its object has been removed, where the raw pointer would dangle, so the
  // refs are taken before the sale.
  std::vector<engine::Ref<engine::SceneObject>> kept;
  for (engine::SceneObject* part : parts) kept.emplace_back(part);
  world->fabric().cutTimerBase = 1.0f;  // d = 0.65 s
  world->fabric().SellBox();
  world->Step();
  EXPECT_EQ(world->scene().FindAllByTag("CandyPart").size(), 249u);
  EXPECT_TRUE(kept.back().IsEmpty()) << "the 250th found is removed";
  // With the frame above, about 0.62 s of the 0.65 s slide have passed, so the parts are near its
  // end. The further 0.1 s below goes past it, and the parts must be gone.
  world->Wait(0.6);
  EXPECT_NEAR(kept.front()->transform().localPosition().x, 4.6f, 0.1f);
  world->Wait(0.1);
  EXPECT_TRUE(world->scene().FindAllByTag("CandyPart").empty());
}

TEST(BoxSale, CountsTheSaleAndAFullBoxAndStoresTheCounts) {
  auto world = IdleLine();
  game::Fabric& line = world->fabric();
  line.fullWarn = true;
  line.fullWarning->SetActive(true);
  // The first sale counts as full and clears the warning, so the second, with no frame between
  // them, counts as an ordinary one.
  line.SellBox();
  line.SellBox();
  EXPECT_EQ(world->store().GetInt("SellBoxCount"), 2);
  EXPECT_EQ(line.boxCount, 2);
  EXPECT_EQ(world->store().GetInt("SellFullBoxCount"), 1) << "only the full one";
  EXPECT_FALSE(line.fullWarn);
  EXPECT_FALSE(line.fullWarning->activeSelf());
}

// Counts in the table are those before the first sale. The 10th sale turns 9 into 10 and opens id
// 0; once that id is marked, the 11th opens nothing. A full box turning 29 and 14 into 30 and 15
// opens one popup from each table, the full one first. From 80, the targets 10, 30 and 75 are all
// passed, yet each sale opens only the lowest still open: ids 0, 2 and 4.
TEST(Challenges, OpenThePopupOfEachReachedTargetOncePerTablePerSale) {
  struct Expected {
    int id;
    int count;
    bool fullAward;
    double award;
  };
  struct Case {
    const char* name;
    int sold;
    int soldFull;
    std::vector<int> reached;
    bool full;
    int sales;
    std::vector<Expected> popups;
  };
  // The best stored income is 2 per second; the award draws 25 each time.
  const std::vector<Case> cases{
      {"the 10th sale", 9, 0, {}, false, 1, {{0, 10, false, 50.0}}},
      {"the 11th sale", 10, 0, {0}, false, 1, {}},
      {"a full box reaching both tables",
       29,
       14,
       {0},
       true,
       1,
       {{1, 15, true, 50.0}, {2, 30, false, 50.0}}},
      {"open targets fire lowest first",
       80,
       0,
       {},
       false,
       3,
       {{0, 10, false, 50.0}, {2, 30, false, 50.0}, {4, 75, false, 50.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineOptions options;
    // The store is filled before IdleLine builds the world from these options, so the line starts
    // with these counts and marks.
    options.store->SetInt("SellBoxCount", c.sold);
    options.store->SetInt("SellFullBoxCount", c.soldFull);
    for (int id : c.reached) options.store->SetInt("Challenge_" + std::to_string(id), 1);
    options.store->SetString("IncomeValue_1", "2");
    options.store->SetString("IncomeValue_11", "9");  // maps 11 and 12 do not count
    auto world = IdleLine(std::move(options));
    // Six draws are more than the three awards a case opens at most. Each award is the income of 2
    // times 25, which is 50.
    world->random->floats = std::deque<float>(6, 25.0f);
    for (int sale = 0; sale < c.sales; ++sale) {
      // Set again for each sale, because a sale clears the flag.
      world->fabric().fullWarn = c.full;
      world->fabric().SellBox();
    }
    std::vector<game::Achivement*> popups = Challenges(*world);
    // Stops the test on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(popups.size(), c.popups.size());
    for (std::size_t i = 0; i < popups.size(); ++i) {
      EXPECT_EQ(popups[i]->_id, c.popups[i].id);
      EXPECT_EQ(popups[i]->_boxCount, c.popups[i].count);
      EXPECT_EQ(popups[i]->_fullAward, c.popups[i].fullAward);
      EXPECT_DOUBLE_EQ(popups[i]->_award, c.popups[i].award);
      EXPECT_EQ(world->store().GetInt("Challenge_" + std::to_string(c.popups[i].id)), 1);
    }
    std::size_t notices = 0;
    for (const std::string& shown : world->ads->buttonsShown) notices += shown == "Achivement";
    EXPECT_EQ(notices, c.popups.size());
  }
}

}  // namespace
