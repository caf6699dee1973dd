#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// Gives its object a short bounce of scale whenever the Text on it shows a new value: a balance
// that jumps when money comes in. A bounce under way runs to its end before the next begins.
class BounceOnChange : public Component {
 public:
  float amount = 0.18f;
  float durationSeconds = 0.25f;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  std::string shown_;
  Vec3 restScale_{1.0f, 1.0f, 1.0f};
  float elapsed_ = -1.0f;
};

}  // namespace engine
