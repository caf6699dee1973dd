#pragma once

#include <optional>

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

 private:
  // The bounds last worked out, kept while the transform, the size and the centre stay.
  struct Kept {
    unsigned worldVersion;
    Vec2 size;
    Vec2 center;
    Bounds bounds;
  };
  mutable std::optional<Kept> kept_;
};

}  // namespace engine
