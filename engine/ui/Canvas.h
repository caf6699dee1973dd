#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentList.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class Scene;
class SceneObject;

// The root of an interface tree. Its elements are laid out in canvas pixels of the reference
// resolution, origin at the bottom left and y up, like the screen points of the input.
//
// The canvas is fitted inside the screen: scaled by the smaller of the width and height ratios
// and centred, so all of it is always visible and a window of another shape shows bars on two
// sides. The same mapping serves hit tests and drawing.
class Canvas : public Component {
 public:
  // Canvas point = (screen point - offset) / scale.
  struct ScreenMapping {
    float scale = 1.0f;
    Vec2 offset;

    Vec2 ToCanvas(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 canvasPoint) const;
  };

  // What a new canvas lays its elements out in.
  static constexpr Vec2 kDefaultReferenceResolution{1080.0f, 2340.0f};

  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    NoteInterfaceMoved();
  }
  // Canvases with a higher sort order are drawn over, and hit before, lower ones.
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) {
    sortOrder_ = order;
    NoteDrawOrderChanged();
  }

  // The whole canvas: (0, 0) to the reference resolution.
  Rect rect() const { return {{0.0f, 0.0f}, referenceResolution_}; }

  static ScreenMapping FitInside(Vec2 referenceResolution, Vec2 screenSize);
  ScreenMapping MappingFor(Vec2 screenSize) const;
  // These use the screen size that the current engine's device reports.
  ScreenMapping Mapping() const;
  Vec2 ScreenToCanvas(Vec2 screenPoint) const { return Mapping().ToCanvas(screenPoint); }
  Vec2 CanvasToScreen(Vec2 canvasPoint) const { return Mapping().ToScreen(canvasPoint); }

  // The canvas an element belongs to: the nearest one on the object or above it.
  static Canvas* Of(const SceneObject& object);
  // The outermost canvas above an element, whose reference resolution lays it out.
  static Canvas* RootOf(const SceneObject& object);

  // Every graphic to draw, back to front: active and enabled, under an active and enabled
  // canvas, ordered by their canvases' sort orders and, within one order, by scene order. Hit
  // tests take the last one under a pointer, so what is drawn on top is what is hit.
  static std::vector<Graphic*> GraphicsInDrawOrder(const Scene& scene);
  // The same list, kept by the scene and sorted again only after a change.
  static ComponentList<Graphic> DrawOrder(const Scene& scene);

 protected:
  bool PlacesInterface() const override { return true; }

 private:
  Vec2 referenceResolution_ = kDefaultReferenceResolution;
  int sortOrder_ = 0;
};

}  // namespace engine
