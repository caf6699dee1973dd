#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Scene;
class SceneObject;
class ShapeRenderer;
class TextLabel;

// The world part of a draw list: every live shape renderer and text label as one camera sees
// it, furthest first; at equal depth the lower sorting order first, then scene order. Shapes
// wholly off the screen are left out.
class WorldDrawer {
 public:
  WorldDrawer(const Camera& camera, Vec2 screenSize);

  void Append(const Scene& scene, DrawList& list) const;

 private:
  struct Item {
    float depth;
    int sortingOrder;
    DrawCommand command;
  };

  void Collect(const SceneObject& object, std::vector<Item>& items) const;
  bool IsOnScreen(Vec2 center, Vec2 size) const;
  ShapeCommand ShapeFor(const ShapeRenderer& renderer) const;
  TextCommand TextFor(const TextLabel& label) const;

  const Camera& camera_;
  Vec2 screenSize_;
  float pixelsPerUnit_;
};

}  // namespace engine
