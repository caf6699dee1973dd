#pragma once

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct BandedSprite;

class Graphic;
class Image;
class Scene;
class SceneObject;
class Text;

// The interface part of a draw list: every active root canvas, lowest sort order first (scene
// order among equals), and on each its live images and texts in scene order. A shadow is painted
// just under its graphic; a graphic that a button tints carries the tint of the button's state,
// and a disabled button's graphic is also greyed.
class CanvasDrawer {
 public:
  explicit CanvasDrawer(Vec2 screenSize) : screenSize_(screenSize) {}

  void Append(const Scene& scene, DrawList& list) const;

 private:
  struct Placement {
    Rect screenRect;
    // Canvas pixels to screen pixels, with the local scales of the element and its parents.
    float scale;
  };

  void AppendTree(const SceneObject& object, const Canvas::ScreenMapping& mapping,
                  DrawList& list) const;
  void AppendGraphic(const Graphic& graphic, const Placement& placement, DrawList& list) const;
  static ShapeCommand ImageShape(const Image& image, const Placement& placement);
  static void AppendBands(const Image& image, const BandedSprite& sprite,
                          const Placement& placement, DrawList& list);
  static TextCommand TextBlock(const Text& text, const Placement& placement);

  Vec2 screenSize_;
};

}  // namespace engine
