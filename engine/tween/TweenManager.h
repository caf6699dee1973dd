#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Runs the tweens. Starting or killing tweens from a completion is safe, a kill-all included.
// A tween that has ended is kept, per kind, and started again in place of a new one, so that
// once as many of a kind have run at once, starting one makes no heap allocation for it.
class TweenManager {
 public:
  template <class T, class... Args>
  T& Start(Args&&... args) {
    const void* kind = KindOf<T>();
    std::shared_ptr<Tween> tween = TakeSpare(kind);
    if (tween != nullptr) {
      static_cast<T&>(*tween) = T(std::forward<Args>(args)...);
    } else {
      tween = std::make_shared<T>(std::forward<Args>(args)...);
    }
    T& started = static_cast<T&>(*tween);
    tweens_.push_back({kind, std::move(tween)});
    return started;
  }

  void Update(float deltaTime);
  // Stops every tween without running its completion.
  void KillAll();
  // Stops the tweens of one object without running their completions.
  void KillTweensOf(const SceneObject& target);
  std::size_t runningCount() const;
  // Ended tweens kept for reuse.
  std::size_t spareCount() const;

 private:
  struct Running {
    const void* kind;
    std::shared_ptr<Tween> tween;
  };
  struct Spares {
    const void* kind;
    std::vector<std::shared_ptr<Tween>> tweens;
  };

  template <class T>
  static const void* KindOf() {
    static const char kind = 0;
    return &kind;
  }
  std::shared_ptr<Tween> TakeSpare(const void* kind);
  // Moves the ended tweens from the running list to the spares.
  void Retire();

  std::vector<Running> tweens_;
  std::vector<Spares> spares_;
  int updating_ = 0;
};

}  // namespace engine
