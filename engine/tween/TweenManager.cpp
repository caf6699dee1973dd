#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

void TweenManager::Update(float deltaTime) {
  auto snapshot = tweens_;
  for (const auto& tween : snapshot) {
    if (tween->IsAlive()) tween->Advance(deltaTime);
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive(); });
}

void TweenManager::KillAll() {
  for (const auto& tween : tweens_) tween->Kill();
  tweens_.clear();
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
