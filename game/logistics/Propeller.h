#pragma once

#include "engine/scene/Component.h"

namespace game {

// A part of the windrose that turns about its own y axis.
class Propeller : public engine::Component {
 public:
  // Degrees per second.
  float speed = 180.0f;

 protected:
  void OnFrame() override;
};

}  // namespace game
