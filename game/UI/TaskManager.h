#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/DateTime.h"
#include "game/UI/TaskData.h"

namespace game {

// The hourly tasks: three tasks of three different counters, drawn again every
// `taskRefreshTimeInMinute` minutes. Runs only with the remote switch `hourlyTasks` on.
class TaskManager : public engine::Component {
 public:
  static constexpr int kTaskCount = 3;

  static engine::Ref<TaskManager> instance;

  bool isActive = false;

  void CreateInstance();
  void CreateTaskIfCooldownCompleted();
  void CreateTasks();
  static int CalculateTarget(StatType type);
  static TaskData GetTaskData(int taskID);
  static void SetClamied(int taskId);

  // When the next draw is due: "TaskCreateDate" plus the refresh time; none before a draw.
  std::optional<engine::DateTime> NextDrawDate();
  // The refresh time in minutes, at least one.
  static int RefreshMinutes();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowCompletedBadge() const;
  // "TaskCreateDate", read from the store once and then kept with each draw, so that the
  // every-frame check reads no text.
  std::optional<engine::DateTime> DrawDate();

  std::optional<engine::DateTime> drawDate_;
  bool drawDateRead_ = false;
};

}  // namespace game
