#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/TaskData.h"

namespace game {

// One row of the tasks panel: in progress (sentence, bar and "cur/target"), claimable, or
// claimed. Its claim button pays the reward.
class TaskItem : public engine::Component {
 public:
  // The three looks.
  engine::Ref<engine::SceneObject> active;
  engine::Ref<engine::SceneObject> claim;
  engine::Ref<engine::SceneObject> completed;
  engine::Ref<engine::Text> taskText;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Slider> slider;
  // The slot shown: 0, 1 or 2.
  int taskID = 0;
  // The reward animation; a text among its children shows the amount.
  engine::Ref<engine::SceneObject> rewardObj;

  void UpdateGUI();
  // Pays a completed task once; any other press does nothing.
  void ClaimRewardShow();

  // The text key of a counter's task sentence; empty for a value outside the four.
  static const char* TaskTextKey(StatType type);

 protected:
  void OnFrame() override;

 private:
  void ShowInProgress(const TaskData& data);
  void PlayReward(double amount);

  // What the row shows, so that an unchanged task writes no text.
  std::optional<TaskData> shown_;
};

}  // namespace game
