#include "game/template/TwAnimation.h"

#include "engine/Engine.h"
#include "game/template/Easing.h"

namespace game {

std::map<const engine::Component*, engine::RoutineHandle>& TwAnimation::Running() {
  static std::map<const engine::Component*, engine::RoutineHandle> running;
  return running;
}

bool TwAnimation::IsAnimating(const engine::Component& owner) {
  auto found = Running().find(&owner);
  return found != Running().end() && found->second.IsRunning();
}

void TwAnimation::Value(engine::Component& owner, float from, float to, Update update,
                        float duration, float delay, std::function<void()> onComplete) {
  auto& running = Running();
  // Animations ended with their owner's scene leave their entries behind; drop them here.
  std::erase_if(running, [](const auto& entry) { return !entry.second.IsRunning(); });
  if (auto found = running.find(&owner); found != running.end()) {
    owner.StopRoutine(found->second);
    running.erase(found);
  }
  engine::RoutineHandle handle = owner.StartRoutine(
      Run(&owner, from, to, std::move(update), duration, delay, std::move(onComplete)));
  if (handle.IsRunning()) running[&owner] = handle;
}

engine::Routine TwAnimation::Run(const engine::Component* key, float from, float to,
                                 Update update, float duration, float delay,
                                 std::function<void()> onComplete) {
  // Even without a delay the first value comes on a later frame.
  if (delay > 0.0f) {
    co_await engine::WaitSeconds{delay};
  } else {
    co_await engine::NextFrame{};
  }
  float elapsed = 0.0f;
  while (elapsed < duration) {
    update(from + Easing::LinearEaseInOut(elapsed, 0.0f, 1.0f, duration) * (to - from));
    co_await engine::NextFrame{};
    elapsed += engine::GetTime().deltaTime;
  }
  update(to);
  // Unregistered before the completion, so an animation the completion starts on the same
  // owner does not stop this one while it runs, and stays registered itself.
  Running().erase(key);
  if (onComplete) onComplete();
}

}  // namespace game
