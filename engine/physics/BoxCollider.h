#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A static solid rectangle in the world's x-y plane, centred on its object and sized before the
// object's scale. Rigid bodies stop against it; it moves only with its object.
class BoxCollider : public Component {
 public:
  Vec2 size{1.0f, 1.0f};
  Vec2 center;

  struct Bounds {
    Vec2 min;
    Vec2 max;
  };
  Bounds WorldBounds() const;
};

}  // namespace engine
