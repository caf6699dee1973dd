#pragma once

#include "game/UI/StatType.h"

namespace game {

// One hourly task as read back from the store.
struct TaskData {
  int target = 0;
  // The counter's value when the task was drawn.
  int startValue = 0;
  // Progress: the counter now minus `startValue`.
  int currentValue = 0;
  bool claimed = false;
  StatType type = StatType::FULLBOX;
  bool completed = false;

  TaskData() = default;
  TaskData(StatType type_, int target_, int startValue_, int currentValue_, bool claimed_,
           bool completed_)
      : target(target_),
        startValue(startValue_),
        currentValue(currentValue_),
        claimed(claimed_),
        type(type_),
        completed(completed_) {}

  friend bool operator==(const TaskData&, const TaskData&) = default;
};

}  // namespace game
