/*
 * Draws the hourly tasks into three store slots and works out their progress. With the switch on,
 * OnFrame first checks whether the refresh time has passed since the last draw, and then whether a
 * finished task calls for the badge. A task stores its counter's value at the draw, so progress is
 * a difference and the counters themselves are never reset. GetTaskData and SetClamied are static
 * and go straight to the store, which is how TaskItem uses them without an instance.
 */
#include "game/UI/TaskManager.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "game/UI/StatManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

constexpr std::string_view kCreateDateKey = "TaskCreateDate";

// The keys of the three slots, spelled out so that the every-frame reads build no text.
struct SlotKeys {
  std::string_view type;
  std::string_view target;
  std::string_view startValue;
  std::string_view claimed;
};
constexpr std::array<SlotKeys, TaskManager::kTaskCount> kSlotKeys{{
    {"Task_Type_0", "Task_Target_0", "Task_StartValue_0", "Task_Claimed_0"},
    {"Task_Type_1", "Task_Target_1", "Task_StartValue_1", "Task_Claimed_1"},
    {"Task_Type_2", "Task_Target_2", "Task_StartValue_2", "Task_Claimed_2"},
}};

// The counters' own keys, for the same reason.
constexpr std::array<std::string_view, 4> kStatKeys{"Stats_0", "Stats_1", "Stats_2", "Stats_3"};

// Reads the key that StatManager writes for this counter. The type may come from the store as a
// plain number, so one outside 0 to 3 is caught here and counts as 0 instead of indexing past the
// array.
int ReadCounter(StatType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(kStatKeys.size())) return 0;
  return engine::GetStore().GetInt(kStatKeys[index], 0);
}

// How many actions each counter's task asks for: a draw in [low, high).
struct TargetRange {
  StatType type;
  int low;
  int high;
};
// The high end is left out: a FULLBOX task asks for 20 to 39 boxes, a PLATBOX task for 3 to 5.
constexpr std::array<TargetRange, 4> kTargetRanges{{
    {StatType::FULLBOX, 20, 40},
    {StatType::PLATBOX, 3, 6},
    {StatType::ADD, 20, 30},
    {StatType::MERGE, 12, 20},
}};
// The target for a type that has no row in the table.
constexpr int kOtherTarget = 10;

}  // namespace

engine::Ref<TaskManager> TaskManager::instance;

void TaskManager::OnCreate() {
  CreateInstance();
}

void TaskManager::CreateInstance() {
  RegisterSingleInstance(instance, *this);
}

void TaskManager::OnFirstFrame() {
  const GameController* controller = GameController::instance.get();
  // The switch is read once, here; OnFrame then relies on isActive.
  isActive = controller != nullptr && controller->baseConfig.hourlyTasks;
  if (isActive) CreateTaskIfCooldownCompleted();
}

void TaskManager::OnFrame() {
  if (!isActive) return;
  CreateTaskIfCooldownCompleted();
  ShowCompletedBadge();
}

int TaskManager::RefreshMinutes() {
  const GameController* controller = GameController::instance.get();
  const int minutes = controller != nullptr ? controller->amountConfig.taskRefreshTimeInMinute
                                            : Config::AmountConfig{}.taskRefreshTimeInMinute;
  // A refresh time of 0 or less would make the tasks expire almost at once, and the every-frame
  // check would keep drawing new ones over them.
  return std::max(minutes, 1);
}

std::optional<engine::DateTime> TaskManager::DrawDate() {
  // The flag tells "not read yet" from "read, but no date there"; an empty drawDate_ alone could
  // mean either.
  if (!drawDateRead_) {
    drawDate_ = ReadStoredDate(kCreateDateKey);
    drawDateRead_ = true;
  }
  return drawDate_;
}

std::optional<engine::DateTime> TaskManager::NextDrawDate() {
  std::optional<engine::DateTime> drawn = DrawDate();
  if (!drawn) return std::nullopt;
  return *drawn + engine::TimeSpan::FromMinutes(RefreshMinutes());
}

void TaskManager::CreateTaskIfCooldownCompleted() {
  // No draw yet, or a date that does not read: draw now, without the new-task badge.
  std::optional<engine::DateTime> drawn = DrawDate();
  if (!drawn) {
    CreateTasks();
    return;
  }
  const double minutes = (engine::GetClock().Now() - *drawn).TotalMinutes();
  // Strictly more: with a refresh time of 60, a draw exactly 60 minutes old still stands.
  if (minutes > static_cast<double>(RefreshMinutes())) {
    CreateTasks();
    if (const GameController* controller = GameController::instance.get()) {
      Show(controller->newTaskObj, true);
    }
  }
}

void TaskManager::CreateTasks() {
  const engine::DateTime now = engine::GetClock().Now();
  // The stored date and the cached one must change together. With a stale cache, the next frame
  // would find the old draw still expired and draw again.
  WriteStoredDate(kCreateDateKey, now);
  drawDate_ = now;
  drawDateRead_ = true;
  const StatManager* stats = StatManager::instance.get();
  const std::array<StatType, 4> types =
      stats != nullptr ? stats->activeStatTypes
                       : std::array<StatType, 4>{StatType::FULLBOX, StatType::PLATBOX,
                                                 StatType::ADD, StatType::MERGE};
  std::vector<StatType> pool(types.begin(), types.end());
  engine::Store& store = engine::GetStore();
  for (int slot = 0; slot < kTaskCount && !pool.empty(); ++slot) {
    // Range leaves out its upper bound, so the index fits the pool. Drawing 1 from {FULLBOX,
    // PLATBOX, ADD, MERGE} takes PLATBOX, and the erase below leaves {FULLBOX, ADD, MERGE}; so the
    // three slots get different types as long as the pool holds no duplicates.
    const int index = engine::GetRandom().Range(0, static_cast<int>(pool.size()));
    const StatType type = pool[static_cast<size_t>(index)];
    const SlotKeys& keys = kSlotKeys[static_cast<size_t>(slot)];
    store.SetInt(keys.type, static_cast<int>(type));
    store.SetInt(keys.target, CalculateTarget(type));
    // The counter's value now becomes the zero point, so earlier actions do not count towards the
    // new task.
    store.SetInt(keys.startValue, ReadCounter(type));
    store.SetInt(keys.claimed, 0);
    pool.erase(pool.begin() + index);
  }
}

int TaskManager::CalculateTarget(StatType type) {
  for (const TargetRange& range : kTargetRanges) {
    if (range.type == type) return engine::GetRandom().Range(range.low, range.high);
  }
  return kOtherTarget;
}

TaskData TaskManager::GetTaskData(int taskID) {
  // A slot outside 0 to 2 reads as a default task, neither completed nor claimed, which
  // ClaimRewardShow refuses to pay.
  if (taskID < 0 || taskID >= kTaskCount) return {};
  const engine::Store& store = engine::GetStore();
  const SlotKeys& keys = kSlotKeys[static_cast<size_t>(taskID)];
  const auto type = static_cast<StatType>(store.GetInt(keys.type, 0));
  const int target = store.GetInt(keys.target, 0);
  const int startValue = store.GetInt(keys.startValue, 0);
  const bool claimed = store.GetInt(keys.claimed, 0) == 1;
  // In 64 bits: a counter at the int limit must not wrap the difference.
  const long long now = ReadCounter(type);
  const long long progress = std::clamp<long long>(now - startValue, INT32_MIN, INT32_MAX);
  // With a start of 100 and a target of 25, a counter of 110 shows progress 10, and 125 completes
  // the task. The sum is 64-bit too, so a start near the int limit does not wrap.
  const bool completed = now >= static_cast<long long>(startValue) + target;
  return {type, target, startValue, static_cast<int>(progress), claimed, completed};
}

void TaskManager::SetClamied(int taskId) {
  if (taskId < 0 || taskId >= kTaskCount) return;
  engine::GetStore().SetInt(kSlotKeys[static_cast<size_t>(taskId)].claimed, 1);
}

void TaskManager::ShowCompletedBadge() const {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  const engine::SceneObject* badge = controller->taskCompletedObj.get();
  // A badge already showing ends the check before any slot is read from the store. This method
  // just turns the badge on; UIManager::TasksMenuClick hides it.
  if (badge == nullptr || badge->activeSelf()) return;
  for (int slot = 0; slot < kTaskCount; ++slot) {
    const TaskData data = GetTaskData(slot);
    if (data.completed && !data.claimed) {
      Show(controller->taskCompletedObj, true);
      return;
    }
  }
}

}  // namespace game
