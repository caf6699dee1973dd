/*
 * Tests the timed tasks: how three are drawn from the statistics counters, when a new set replaces
 * them, and how a row moves from progress to claim to claimed. TaskWorld wires the manager, the
 * rows, the countdown and the badges, and a test then writes tasks, counters and the draw date
 * straight into the store. That must happen before the first Step, since a start without a stored
 * date draws a fresh set. Later frames bring the rows and badges in line with the store.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/StatManager.h"
#include "game/UI/TaskItem.h"
#include "game/UI/TaskManager.h"
#include "game/UI/TasksMenu.h"
#include "game/core/StoredValues.h"
#include "tests/support/world/GameWorld.h"

namespace {

using game::StatType;
using game::TaskItem;
using game::TaskManager;
using testing_support::GameWorld;
using testing_support::LineParts;
using testing_support::WorldOptions;

// A hand-built world with the task manager, one row per slot, the countdown and the badges.
class TaskWorld : public GameWorld {
 public:
  // Options is static because it is called for the base class, before this object's own members
  // exist.
  explicit TaskWorld(bool hourlyTasks = true) : GameWorld(Options(hourlyTasks)) {
    scene().Build([this] {
      engine::SceneObject& tasks = scene().CreateObject("Tasks");
      manager = &tasks.AddComponent<TaskManager>();
      menu = &tasks.AddComponent<game::TasksMenu>();
      menu->cooldownText = &tasks.AddChild("Cooldown").AddComponent<engine::Text>();
      for (int slot = 0; slot < TaskManager::kTaskCount; ++slot) {
        engine::SceneObject& row = tasks.AddChild("Row");
        TaskItem& item = row.AddComponent<TaskItem>();
        // The slot number ties a row to its stored task, whose keys end in the same number.
        item.taskID = slot;
        item.active = &row.AddChild("Active");
        item.claim = &row.AddChild("Claim");
        item.completed = &row.AddChild("Completed");
        item.taskText = &item.active->AddComponent<engine::Text>();
        item.countText = &item.active->AddChild("Count").AddComponent<engine::Text>();
        item.slider = &item.active->AddChild("Bar").AddComponent<engine::Slider>();
        item.rewardObj = &row.AddChild("Reward");
        item.rewardObj->AddComponent<engine::Text>();
        // Hidden at first, so that finding it active later proves that a claim showed it.
        item.rewardObj->SetActive(false);
        rows[slot] = &item;
      }
      // Both badges start dark and are handed to the controller, so a lit one was lit by the code
      // under test.
      newTask = &scene().CreateObject("NewTask");
      newTask->SetActive(false);
      taskCompleted = &scene().CreateObject("TaskCompleted");
      taskCompleted->SetActive(false);
      controller().newTaskObj = newTask;
      controller().taskCompletedObj = taskCompleted;
    });
  }

  static WorldOptions Options(bool hourlyTasks) {
    WorldOptions options;
    options.line = LineParts::None;
    options.switches = {{"hourlyTasks", hourlyTasks}};
    return options;
  }

  // Stores one task in a slot, as a draw would.
  void StoreTask(int slot, StatType type, int target, int startValue) {
    const std::string n = std::to_string(slot);
    // A task is complete once its counter has grown by the target since startValue: PLATBOX with
    // target 4 and start 10 completes when Stats_1 reaches 14.
    store().SetInt("Task_Type_" + n, static_cast<int>(type));
    store().SetInt("Task_Target_" + n, target);
    store().SetInt("Task_StartValue_" + n, startValue);
    store().SetInt("Task_Claimed_" + n, 0);
  }
  void DrawnMinutesAgo(double minutes) {
    // Tests that store their own tasks also write a recent date, or the first frame would draw new
    // tasks over them.
    game::WriteStoredDate("TaskCreateDate",
                          test().clock().Now() - engine::TimeSpan::FromMinutes(minutes));
  }

  TaskManager* manager = nullptr;
  game::TasksMenu* menu = nullptr;
  TaskItem* rows[TaskManager::kTaskCount]{};
  engine::SceneObject* newTask = nullptr;
  engine::SceneObject* taskCompleted = nullptr;
};

// The scripted value is the upper bound less one, the highest an exclusive range can give, so {20,
// 40} yields 39. The recorded range is then compared as well, which checks the lower bound too.
TEST(TaskTargets, EachCounterDrawsFromItsOwnRangeAndAnyOtherAsksForTen) {
  struct Case {
    int type;
    std::pair<int, int> range;
  };
  const Case cases[] = {{0, {20, 40}}, {1, {3, 6}}, {2, {20, 30}}, {3, {12, 20}}};
  TaskWorld world;
  for (const Case& c : cases) {
    world.random->intRanges.clear();
    world.random->ints = {c.range.second - 1};
    EXPECT_EQ(TaskManager::CalculateTarget(static_cast<StatType>(c.type)), c.range.second - 1);
    ASSERT_EQ(world.random->intRanges.size(), 1u);
    EXPECT_EQ(world.random->intRanges[0], c.range) << "type " << c.type;
  }
  world.random->intRanges.clear();
  EXPECT_EQ(TaskManager::CalculateTarget(static_cast<StatType>(7)), 10);
  EXPECT_TRUE(world.random->intRanges.empty()) << "no draw for a type outside the four";
}

// Each index counts only the counters not yet taken. Index 3 of 0, 1, 2, 3 is MERGE, index 0 of
// the remaining 0, 1, 2 is FULLBOX, and index 1 of the remaining 1, 2 is counter 2, ADD; this is
// what keeps the three distinct.
TEST(TaskDraw, TheFirstStartDrawsThreeDistinctCountersFromTheirValuesWithoutTheBadge) {
  TaskWorld world;
  // MERGE is already at 7 before the draw, so its task must start from 7 and not from zero.
  world.store().SetInt("Stats_3", 7);
  // Per slot the index comes first, then the target: MERGE (index 3), FULLBOX (0), ADD (1).
  world.random->ints = {3, 15, 0, 25, 1, 22};
  world.Step();
  std::set<int> types;
  for (int slot = 0; slot < 3; ++slot)
    types.insert(static_cast<int>(TaskManager::GetTaskData(slot).type));
  EXPECT_EQ(types, (std::set<int>{0, 2, 3}));
  EXPECT_EQ(TaskManager::GetTaskData(0).type, StatType::MERGE);
  EXPECT_EQ(TaskManager::GetTaskData(0).target, 15);
  EXPECT_EQ(TaskManager::GetTaskData(0).startValue, 7);
  EXPECT_EQ(TaskManager::GetTaskData(1).type, StatType::FULLBOX);
  EXPECT_EQ(TaskManager::GetTaskData(2).type, StatType::ADD);
  EXPECT_EQ(TaskManager::GetTaskData(2).target, 22);
  EXPECT_FALSE(world.newTask->activeSelf());
}

TEST(TaskDraw, WithTheSwitchOffNoTaskKeyIsWritten) {
  TaskWorld world(false);
  world.Step(3);
  EXPECT_FALSE(world.store().HasKey("TaskCreateDate"));
  EXPECT_FALSE(world.store().HasKey("Task_Type_0"));
}

TEST(TaskRedraw, ANewSetComesOnlyPastTheRefreshTime) {
  struct Case {
    const char* name;
    double minutesAgo;  // negative: the stored text below instead of a date
    const char* storedText;
    bool redrawn;
    bool badge;
  };
  const Case cases[] = {
      {"exactly the refresh time", 120.0, nullptr, false, false},
      {"just past it", 120.02, nullptr, true, true},
      {"ten hours away", 600.0, nullptr, true, true},
      {"an empty date", -1.0, "", true, false},
      {"a date that does not read", -1.0, "yesterday", true, false},
  };
  for (const Case& c : cases) {
    TaskWorld world;
    // The old task is a claimed PLATBOX one, so a redraw shows both in the type and in the cleared
    // claimed flag.
    world.StoreTask(0, StatType::PLATBOX, 4, 10);
    world.store().SetInt("Task_Claimed_0", 1);
    if (c.storedText != nullptr) {
      world.store().SetString("TaskCreateDate", c.storedText);
    } else {
      world.DrawnMinutesAgo(c.minutesAgo);
    }
    world.random->ints = {3, 12};  // slot 0 draws MERGE with target 12
    // Called before any frame, so that no frame time moves the clock past the stored date.
    world.manager->CreateTaskIfCooldownCompleted();
    const bool redrawn = TaskManager::GetTaskData(0).type == StatType::MERGE;
    EXPECT_EQ(redrawn, c.redrawn) << c.name;
    EXPECT_EQ(!TaskManager::GetTaskData(0).claimed, c.redrawn) << c.name;
    EXPECT_EQ(world.newTask->activeSelf(), c.badge) << c.name;
    if (c.redrawn) {
      // One draw however long the player was away: the next frames keep the set.
      world.random->ints = {0, 30};
      world.manager->CreateTaskIfCooldownCompleted();
      EXPECT_EQ(TaskManager::GetTaskData(0).type, StatType::MERGE) << c.name;
    }
  }
}

// With a start of 10 and a target of 4, counter 13 gives 3/4 and a bar at 0.75, and counter 14
// completes the task. The claim button then replaces the progress, and claiming replaces the
// button.
TEST(TaskRow, ShowsProgressThenTheClaimThenTheClaimedLook) {
  TaskWorld world;
  world.DrawnMinutesAgo(1.0);
  world.StoreTask(0, StatType::PLATBOX, 4, 10);
  world.StoreTask(1, StatType::ADD, 20, 0);
  world.StoreTask(2, StatType::MERGE, 12, 0);
  world.store().SetInt("Stats_1", 13);
  world.Step();
  TaskItem& row = *world.rows[0];
  EXPECT_TRUE(row.active->activeSelf());
  EXPECT_FALSE(row.claim->activeSelf());
  EXPECT_FALSE(row.completed->activeSelf());
  EXPECT_EQ(row.countText->text(), "3/4");
  EXPECT_FLOAT_EQ(row.slider->value(), 0.75f);
  EXPECT_FALSE(world.taskCompleted->activeSelf());

  world.store().SetInt("Stats_1", 14);
  world.Step();
  EXPECT_FALSE(row.active->activeSelf());
  EXPECT_TRUE(row.claim->activeSelf());
  EXPECT_FALSE(row.completed->activeSelf());
  EXPECT_TRUE(world.taskCompleted->activeSelf()) << "a completed, unclaimed task lights the badge";

  world.taskCompleted->SetActive(false);  // the tasks click hides it
  world.Step();
  EXPECT_TRUE(world.taskCompleted->activeSelf()) << "and the next check lights it again";

  row.ClaimRewardShow();
  world.Step();
  EXPECT_FALSE(row.claim->activeSelf());
  EXPECT_TRUE(row.completed->activeSelf());
  // The badge is not put out by the claim, so the test clears it and checks that the next frame
  // leaves it dark.
  world.taskCompleted->SetActive(false);
  world.Step();
  EXPECT_FALSE(world.taskCompleted->activeSelf()) << "a claimed task keeps it dark";
}

// Claims three times: too early, when complete, and again afterwards. Only the second may change
// the balance, by the drawn factor times the stored income, here 99 * 2.0 = 198.
TEST(TaskClaim, PaysOnceBetweenEightyAndNinetyNineTimesTheBestIncome) {
  TaskWorld world;
  world.DrawnMinutesAgo(1.0);
  world.StoreTask(1, StatType::MERGE, 12, 0);
  game::WriteStoredDouble("IncomeValue_1", 2.0);
  world.Step();
  TaskItem& row = *world.rows[1];
  const double before = world.currency().GetCount();

  row.ClaimRewardShow();
  EXPECT_EQ(world.currency().GetCount(), before) << "an unfinished task pays nothing";
  EXPECT_EQ(world.analytics->LastEvent("Task_Claimed"), nullptr);

  // Brings MERGE from 0 to its target of 12; the claim follows without a Step, so it has to read
  // the counter itself.
  world.store().SetInt("Stats_3", 12);
  world.random->intRanges.clear();
  world.random->ints = {99};
  row.ClaimRewardShow();
  ASSERT_EQ(world.random->intRanges.size(), 1u);
  // The upper bound is exclusive, so factors run from 80 to 99 and an income of 2.0 pays between
  // 160 and 198.
  EXPECT_EQ(world.random->intRanges[0], (std::pair<int, int>{80, 100}));
  EXPECT_DOUBLE_EQ(world.currency().GetCount() - before, 198.0);
  const auto* claimed = world.analytics->LastEvent("Task_Claimed");
  ASSERT_NE(claimed, nullptr);
  ASSERT_EQ(claimed->properties.size(), 4u);
  EXPECT_EQ(claimed->properties[1].first, "Award");
  EXPECT_EQ(std::get<double>(claimed->properties[1].second), 198.0);
  EXPECT_TRUE(row.rewardObj->activeSelf());

  // Without clearing, LastEvent would still find the event of the successful claim.
  world.analytics->Clear();
  row.ClaimRewardShow();
  EXPECT_DOUBLE_EQ(world.currency().GetCount() - before, 198.0) << "a claimed task pays once";
  EXPECT_EQ(world.analytics->LastEvent("Task_Claimed"), nullptr);
}

// Fractions are cut off, so 59.9 seconds show as 59. Hours do not wrap at a day: 26 hours and 61
// seconds read 26:01:01. Negative spans show zero.
TEST(TaskCountdown, ShowsTotalHoursAndNeverGoesBelowZero) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {-5.0, "00:00:00"},
      {0.0, "00:00:00"},
      {3909.0, "01:05:09"},
      {59.9, "00:00:59"},
      {26.0 * 3600.0 + 61.0, "26:01:01"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::TasksMenu::CountdownText(engine::TimeSpan::FromSeconds(c.seconds)), c.text)
        << c.seconds;
  }
}

// Drawn 60 minutes ago with a refresh time of 120, the set has 60 minutes left. One frame takes
// that just below the hour, shown as 00:59:59, and 1.5 seconds more leave about 59:58.5, cut to
// 00:59:58.
TEST(TaskCountdown, CountsDownToTheNextDraw) {
  TaskWorld world;
  world.DrawnMinutesAgo(60.0);
  world.Step();  // a frame of time has passed: the countdown shows whole seconds left
  EXPECT_EQ(world.menu->cooldownText->text(), "00:59:59");
  world.Wait(1.5);
  EXPECT_EQ(world.menu->cooldownText->text(), "00:59:58");
}

// The two waits fall on either side of ten seconds, at about 9.9 and 10.1. Showing the badge also
// stores NewTaskWarning, which keeps it from being shown on a later start.
TEST(NewTaskHint, ShowsTheBadgeTenSecondsIntoTheFirstStartWithTasksOn) {
  TaskWorld world;
  world.Step();
  world.Wait(9.9);
  EXPECT_FALSE(world.newTask->activeSelf());
  world.Wait(0.2);
  EXPECT_TRUE(world.newTask->activeSelf());
  EXPECT_EQ(world.store().GetInt("NewTaskWarning", 0), 1);
}

TEST(NewTaskHint, ShowsOnceAndNotWithTasksOff) {
  for (bool tasksOn : {true, false}) {
    TaskWorld world(tasksOn);
    // With tasks on, the stored flag is what holds the badge back; with tasks off the flag is not
    // set, so the switch alone must do it. Eleven seconds is past the moment when the badge would
    // appear.
    if (tasksOn) world.store().SetInt("NewTaskWarning", 1);
    world.Step();
    world.Wait(11.0);
    EXPECT_FALSE(world.newTask->activeSelf()) << tasksOn;
  }
}

}  // namespace
