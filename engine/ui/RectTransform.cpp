/*
 * Works out where interface elements lie in canvas pixels by walking up to the root canvas, laying
 * each rectangle out inside its parent's and folding the local scales into one offset and scale.
 * The static queries go through Place, which reuses a placement kept on the element or has
 * PlaceAnew compute it; PlaceAnew calls Place again for the parent. The anchor setters report
 * their change with NoteInterfaceMoved, while positions are written to the transform.
 * SetCanvasPosition runs the map backwards, from a canvas point to an anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vec2 Times(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

// An object whose canvas is not the one RootOf finds for it is laid out like an ordinary element.
bool IsRootCanvas(const SceneObject& object) {
  Canvas* canvas = object.GetComponent<Canvas>();
  return canvas != nullptr && Canvas::RootOf(object) == canvas;
}

// The point of the parent's rectangle that the anchors and the pivot choose; the anchored
// position is measured from it.
Vec2 AnchorReference(const RectTransform& rect, const Rect& parent) {
  Vec2 low = parent.min + Times(parent.size(), rect.anchorMin());
  Vec2 high = parent.min + Times(parent.size(), rect.anchorMax());
  return low + Times(high - low, rect.pivot());
}

Rect LayoutIn(const RectTransform& rect, const Rect& parent) {
  Vec2 low = parent.min + Times(parent.size(), rect.anchorMin());
  Vec2 high = parent.min + Times(parent.size(), rect.anchorMax());
  // With equal anchors the difference is zero and the size is just the size delta. Anchors 0 and 1
  // in a parent 200 wide with a delta of -20 give 180; with pivot 0.5 and anchored position 0 that
  // spans 10 to 190.
  Vec2 size = (high - low) + rect.sizeDelta();
  Vec2 pivotPoint = AnchorReference(rect, parent) + rect.anchoredPosition();
  Vec2 min = pivotPoint - Times(size, rect.pivot());
  return {min, min + size};
}

}  // namespace

Vec2 RectTransform::Placement::ToCanvas(Vec2 point) const {
  return offset + Times(point, scale);
}

std::optional<RectTransform::Placement> RectTransform::Place(const SceneObject& object) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  // An empty result is kept as well, so an element outside a canvas is not searched for again
  // while the flag holds. An object without a RectTransform has nowhere to keep one and is placed
  // on each call.
  if (rect != nullptr && object.transform().placementKept()) return rect->kept_;
  std::optional<Placement> placed = PlaceAnew(object);
  if (rect != nullptr) rect->kept_ = placed;
  object.transform().KeepPlacement();
  return placed;
}

std::optional<RectTransform::Placement> RectTransform::PlaceAnew(const SceneObject& object) {
  if (IsRootCanvas(object)) {
    Canvas* canvas = object.GetComponent<Canvas>();
    // The root's layout space is canvas space itself, so the map starts as the identity and the
    // root's own local scale is not applied.
    return Placement{canvas->rect(), {}, {1.0f, 1.0f}, canvas};
  }
  if (object.parent() == nullptr) return std::nullopt;
  std::optional<Placement> parent = Place(*object.parent());
  if (!parent) return std::nullopt;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  // Without a RectTransform the parent's placement passes through unchanged, so this object's
  // local scale has no effect either.
  if (rect == nullptr) return parent;

  Placement placed;
  placed.rect = LayoutIn(*rect, parent->rect);
  Vec2 pivotPoint = placed.rect.min + Times(placed.rect.size(), rect->pivot());
  Vec3 local = object.transform().localScale();
  // The offset is chosen so that the pivot stays put. Under an unscaled parent, a pivot at 100
  // with scale 0.5 gives offset 100 - 50 = 50, and 50 + 100 * 0.5 is 100 again.
  Vec2 own{local.x, local.y};
  // Scaling about the pivot: parent(pivot + (q - pivot) * own).
  placed.offset = parent->ToCanvas(pivotPoint) - Times(Times(pivotPoint, own), parent->scale);
  placed.scale = Times(own, parent->scale);
  placed.canvas = parent->canvas;
  return placed;
}

Vec2 RectTransform::anchoredPosition() const {
  Vec3 local = transform().localPosition();
  return {local.x, local.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Vec3 local = transform().localPosition();
  // The depth is carried over, since the anchored position covers x and y only.
  transform().SetLocalPosition({position.x, position.y, local.z});
}

void RectTransform::SetAnchor(Vec2 anchor) {
  anchorMin_ = anchor;
  anchorMax_ = anchor;
  NoteInterfaceMoved();
}

void RectTransform::StretchToParent() {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  // With no size delta and no anchored position the rectangle equals the parent's for any pivot,
  // because the reference point and the final subtraction use the same pivot share.
  sizeDelta_ = {0.0f, 0.0f};
  NoteInterfaceMoved();
  SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::SetCanvasPosition(Vec2 canvasPoint) {
  if (IsRootCanvas(object()) || object().parent() == nullptr) return;
  std::optional<Placement> parent = Place(*object().parent());
  if (!parent || parent->scale.x == 0.0f || parent->scale.y == 0.0f) return;
  // The inverse of ToCanvas for the parent, hence the zero check above. With parent offset 50 and
  // scale 0.5, canvas 100 becomes layout 100; if the anchor reference is 80, the anchored position
  // is 20.
  Vec2 local{(canvasPoint.x - parent->offset.x) / parent->scale.x,
             (canvasPoint.y - parent->offset.y) / parent->scale.y};
  SetAnchoredPosition(local - AnchorReference(*this, parent->rect));
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  Canvas* root = Canvas::RootOf(object());
  if (root == nullptr) return;
  SetCanvasPosition(root->ScreenToCanvas(screenPoint));
}

Rect RectTransform::CanvasRectIn(const Placement& placed) {
  Vec2 a = placed.ToCanvas(placed.rect.min);
  Vec2 b = placed.ToCanvas(placed.rect.max);
  // A negative scale mirrors the element; the rectangle stays well formed.
  return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::optional<Rect> RectTransform::CanvasRectOf(const SceneObject& object) {
  std::optional<Placement> placed = Place(object);
  if (!placed) return std::nullopt;
  return CanvasRectIn(*placed);
}

std::optional<RectTransform::CanvasPlace> RectTransform::CanvasPlaceOf(const SceneObject& object) {
  std::optional<Placement> placed = Place(object);
  if (!placed) return std::nullopt;
  return CanvasPlace{CanvasRectIn(*placed), placed->canvas};
}

Vec2 RectTransform::CanvasScaleOf(const SceneObject& object) {
  std::optional<Placement> placed = Place(object);
  return placed ? placed->scale : Vec2{1.0f, 1.0f};
}

}  // namespace engine
