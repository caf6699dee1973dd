/*
 * Counts down to the next draw of tasks, asking TaskManager for the due time every frame and
 * writing the label when the whole second changes.
 */
#include "game/UI/TasksMenu.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/UI/TaskManager.h"

namespace game {

std::string TasksMenu::CountdownText(engine::TimeSpan left) {
  const long long total = left.Ticks() > 0 ? left.Ticks() / engine::TimeSpan::kTicksPerSecond : 0;
  // 3725 seconds give 01:02:05, and 90000 give 25:00:00, as hours do not roll over into days.
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void TasksMenu::OnFrame() {
  engine::Text* label = cooldownText.get();
  if (label == nullptr) return;
  // Before the first draw there is nothing to count down to.
  TaskManager* tasks = TaskManager::instance.get();
  const std::optional<engine::DateTime> next =
      tasks != nullptr ? tasks->NextDrawDate() : std::nullopt;
  const engine::TimeSpan left = next ? *next - engine::GetClock().Now() : engine::TimeSpan::Zero();
  // Cut to whole seconds just as CountdownText does, so the comparison changes exactly when the
  // text would.
  const long long seconds = left.Ticks() > 0 ? left.Ticks() / engine::TimeSpan::kTicksPerSecond : 0;
  if (shownSeconds_ == seconds) return;
  shownSeconds_ = seconds;
  label->SetText(CountdownText(left));
}

}  // namespace game
