#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

void TweenManager::Update(float deltaTime) {
  // By index over the tweens there were: a completion may start more (appended, first advanced
  // next frame) or kill some (dead ones leave the list once no update runs).
  ++updating_;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Held by its own pointer: a start may move the list's entries.
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->IsAlive()) tween->Advance(deltaTime);
  }
  --updating_;
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive(); });
}

void TweenManager::KillAll() {
  for (const auto& tween : tweens_) tween->Kill();
  if (updating_ == 0) tweens_.clear();
}

void TweenManager::KillTweensOf(const SceneObject& target) {
  for (const auto& tween : tweens_) {
    if (tween->target() == &target) tween->Kill();
  }
}

std::size_t TweenManager::runningCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const auto& tween) { return tween->IsAlive(); });
}

}  // namespace engine
