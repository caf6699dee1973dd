/*
 * Shows one hourly task as a row and pays its reward. Every frame the row reads its slot through
 * TaskManager::GetTaskData and switches between its three looks when something in the data has
 * changed. A press of the claim button reads the slot again, marks it claimed, then plays the
 * reward label, hands the amount to the GameManager and reports it to analytics. The row changes
 * to its claimed look in the next UpdateGUI.
 */
#include "game/UI/TaskItem.h"

#include <fmt/format.h>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/UI/OfflineIncome.h"
#include "game/UI/TaskManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/ShowObject.h"

namespace game {
namespace {

// The reward multiplies the best income per second by a draw in [80, 100).
constexpr int kRewardLow = 80;
constexpr int kRewardHigh = 100;
// The reward label pops up over the row and fades after this long.
constexpr float kRewardPopSeconds = 0.35f;
constexpr float kRewardShowSeconds = 1.2f;
constexpr engine::Vec3 kRewardSmall{0.2f, 0.2f, 1.0f};

}  // namespace

const char* TaskItem::TaskTextKey(StatType type) {
  switch (type) {
    case StatType::FULLBOX:
      return "Tasks.SellFull";
    case StatType::PLATBOX:
      return "Tasks.Platin";
    case StatType::ADD:
      return "Tasks.AddSpinner";
    case StatType::MERGE:
      return "Tasks.Merge";
  }
  return "";
}

void TaskItem::OnFrame() {
  UpdateGUI();
}

void TaskItem::UpdateGUI() {
  const TaskData data = TaskManager::GetTaskData(taskID);
  // shown_ is empty at first, so the first call draws. A new draw of tasks changes the data and
  // brings a claimed row back to its in-progress look.
  if (shown_ == data) return;
  shown_ = data;
  // Claimed must be tested before completed: a claimed task usually still counts as completed and
  // would otherwise offer its button again.
  if (data.claimed) {
    Show(active, false);
    Show(claim, false);
    Show(completed, true);
  } else if (data.completed) {
    Show(active, false);
    Show(claim, true);
    Show(completed, false);
  } else {
    ShowInProgress(data);
  }
}

void TaskItem::ShowInProgress(const TaskData& data) {
  Show(active, true);
  Show(claim, false);
  Show(completed, false);
  const std::string key = TaskTextKey(data.type);
  // A type without a key leaves the sentence as it was.
  if (engine::Text* sentence = taskText.get(); sentence != nullptr && !key.empty()) {
    std::string text = engine::GetLocalization().GetString("Table", key);
    const std::string target = std::to_string(data.target);
    // Replaces each "{0}" in the sentence and goes on behind the inserted number, so inserted text
    // is not searched again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) {
      text.replace(at, 3, target);
      at += target.size();
    }
    sentence->SetText(std::move(text));
  }
  if (engine::Slider* bar = slider.get()) {
    // A target of 0 or less has nothing left to do.
    bar->SetValue(data.target > 0
                      ? static_cast<float>(data.currentValue) / static_cast<float>(data.target)
                      : 1.0f);
  }
  if (engine::Text* count = countText.get()) {
    count->SetText(fmt::format("{}/{}", data.currentValue, data.target));
  }
}

void TaskItem::ClaimRewardShow() {
  const TaskData data = TaskManager::GetTaskData(taskID);
  if (!data.completed || data.claimed) return;
  // Marked before anything is paid, so that a further press finds the task claimed and returns
  // above.
  TaskManager::SetClamied(taskID);
  const double best = OfflineIncome::GetBestMapIncome();
  // The upper bound is not drawn: a best income of 50 per second pays between 50 * 80 = 4000 and
  // 50 * 99 = 4950.
  const double amount =
      best * static_cast<double>(engine::GetRandom().Range(kRewardLow, kRewardHigh));
  PlayReward(amount);
  if (GameManager* session = GameManager::instance.get()) {
    session->CurrencyCollected(amount, false, engine::Vec3{});
  }
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  engine::GetAnalytics().CustomEvent("Task_Claimed", controller->PropertyTrio({{"Award", amount}}));
}

void TaskItem::PlayReward(double amount) {
  engine::SceneObject* reward = rewardObj.get();
  if (reward == nullptr) return;
  if (engine::Text* label = reward->GetComponentInChildren<engine::Text>(true)) {
    label->SetText(fmt::format("+{}", CurrencyManager::CountToStr(amount)));
  }
  // The "Reward" show: the label pops in over the row, stays a moment and shrinks away.
  reward->SetActive(true);
  reward->transform().SetLocalScale(kRewardSmall);
  // The callbacks run after this method has returned, so they hold a Ref and check it, in case the
  // object is gone by then.
  engine::Ref<engine::SceneObject> shown(reward);
  engine::Scale(*reward, {1.0f, 1.0f, 1.0f}, kRewardPopSeconds)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([shown] {
        engine::SceneObject* label = shown.get();
        if (label == nullptr) return;
        engine::Scale(*label, kRewardSmall, kRewardPopSeconds)
            .SetDelay(kRewardShowSeconds)
            .OnComplete([shown] {
              if (engine::SceneObject* done = shown.get()) done->SetActive(false);
            });
      });
}

}  // namespace game
