#pragma once

#include <functional>
#include <map>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// The rank popup's value animation: one running animation per component. Starting one on a
// component stops the one it had, whose completion then never runs.
class TwAnimation {
 public:
  using Update = std::function<void(float)>;

  static void Value(engine::Component& owner, float from, float to, Update update, float duration,
                    float delay, std::function<void()> onComplete);
  static bool IsAnimating(const engine::Component& owner);

 private:
  static engine::Routine Run(const engine::Component* key, float from, float to, Update update,
                             float duration, float delay, std::function<void()> onComplete);
  static std::map<const engine::Component*, engine::RoutineHandle>& Running();
};

}  // namespace game
