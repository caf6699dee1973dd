#pragma once

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Scene;

// Turns a scene into a draw list: the world's shapes and labels as the main camera sees them,
// furthest first, then every active canvas over them, lowest sort order first, each canvas's
// elements in scene order.
//
// An image's sprite name picks its outline: "" a plain rectangle, "rounded", "circle",
// "capsule" or "triangle" that shape, any other name a softly rounded rectangle.
class DrawListBuilder {
 public:
  // The clear colour when there is no camera to give one.
  static constexpr Color kNoCameraColor{0.12f, 0.12f, 0.16f, 1.0f};

  static DrawList Build(const Scene& scene, Vec2 screenSize);
  // The current engine's scene at the screen size its device reports; only the clear colour
  // while no scene is loaded.
  static DrawList BuildCurrent();
};

}  // namespace engine
