#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Runs the tweens. Starting or killing tweens from a completion is safe, a kill-all included.
class TweenManager {
 public:
  template <class T, class... Args>
  T& Start(Args&&... args) {
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    T& started = *tween;
    tweens_.push_back(std::move(tween));
    return started;
  }

  void Update(float deltaTime);
  // Stops every tween without running its completion.
  void KillAll();
  // Stops the tweens of one object without running their completions.
  void KillTweensOf(const SceneObject& target);
  std::size_t runningCount() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  int updating_ = 0;
};

}  // namespace engine
