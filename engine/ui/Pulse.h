#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// Breathes its object's scale between its own scale and `amount` larger, once a period, while
// shown: a banner or a button that asks to be noticed.
class Pulse : public Component {
 public:
  float amount = 0.08f;
  float periodSeconds = 1.2f;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Vec3 restScale_{1.0f, 1.0f, 1.0f};
  double startTime_ = 0.0;
};

}  // namespace engine
