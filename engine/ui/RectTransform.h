#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class SceneObject;

// Where an interface element sits inside its parent's rectangle, in canvas pixels.
//
// The anchors are points of the parent's rectangle (0..1 on each axis). When both anchors are
// the same point the element keeps its own size (`sizeDelta`); when they differ the element
// stretches between them and `sizeDelta` is added to the stretched size. The pivot (0..1 of the
// element's own rectangle) is the point that the anchored position places, and the point about
// which the object's local scale shrinks or grows the element.
//
// The anchored position is the object's transform local position (x and y), so transform tweens
// and anchored-position tweens move the same value. The transform's rotation is not applied.
class RectTransform : public Component {
 public:
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    NoteInterfaceMoved();
  }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 anchor) {
    anchorMin_ = anchor;
    NoteInterfaceMoved();
  }
  void SetAnchorMax(Vec2 anchor) {
    anchorMax_ = anchor;
    NoteInterfaceMoved();
  }
  // Both anchors at one point of the parent's rectangle.
  void SetAnchor(Vec2 anchor);
  // Stretches over the parent's whole rectangle, inset by nothing.
  void StretchToParent();
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    NoteInterfaceMoved();
  }

  // The element's rectangle in canvas pixels, the local scales of it and its parents applied;
  // empty when the object is not under a canvas.
  std::optional<Rect> CanvasRect() const { return CanvasRectOf(object()); }
  // Moves the element (through its anchored position) so that its pivot lands on a point of
  // its canvas, or of the screen. Does nothing outside a canvas or under a zero scale.
  void SetCanvasPosition(Vec2 canvasPoint);
  void SetScreenPosition(Vec2 screenPoint);

  // The rectangle of any object under a canvas: its own RectTransform's, its parent's rectangle
  // for an object without one, the whole reference resolution for a canvas's root object.
  static std::optional<Rect> CanvasRectOf(const SceneObject& object);
  // The same rectangle, and the canvas at the top that it lies in.
  struct CanvasPlace {
    Rect rect;
    Canvas* canvas;
  };
  static std::optional<CanvasPlace> CanvasPlaceOf(const SceneObject& object);
  // How much the local scales of the object and its parents shrink or grow what it draws
  // (a text's font size, a shadow's distance); (1, 1) outside a canvas.
  static Vec2 CanvasScaleOf(const SceneObject& object);

 protected:
  bool PlacesInterface() const override { return true; }

 private:
  // An element's rectangle in its own layout space, the map from that space to canvas pixels
  // (canvas = offset + point * scale) that the local scales of it and its parents make, and
  // the canvas at the top.
  struct Placement {
    Rect rect;
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    Canvas* canvas = nullptr;

    Vec2 ToCanvas(Vec2 point) const;
  };
  // Kept on the element while its transform says that it holds: most of the interface stands
  // still from frame to frame while a few elements move.
  static std::optional<Placement> Place(const SceneObject& object);
  static std::optional<Placement> PlaceAnew(const SceneObject& object);
  static Rect CanvasRectIn(const Placement& placed);

  mutable std::optional<Placement> kept_;
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
