/*
 * Turns the shapes and labels of a scene into draw commands as one camera sees them. Collect
 * gathers an item for each drawn component with its depth and sorting order, ShapeFor and TextFor
 * convert world units to pixels, and Append sorts the items before it moves their commands into
 * the list. Commands already in the list stay in front of these.
 */
#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool IsDrawn(const Component& component) {
  return component.enabled() && component.object().ActiveInHierarchy();
}

Vec2 Flat(Vec3 v) {
  return {v.x, v.y};
}

}  // namespace

// Pixels per unit is worked out once here, so a drawer fits one camera size and one screen size.
WorldDrawer::WorldDrawer(const Camera& camera, Vec2 screenSize)
    : camera_(camera), screenSize_(screenSize), pixelsPerUnit_(camera.PixelsPerUnit(screenSize)) {}

void WorldDrawer::Append(const Scene& scene, DrawList& list) const {
  std::vector<Item> items;
  for (const SceneObject* object : scene.Objects(false)) Collect(*object, items);
  // Larger depth goes first and is painted over by nearer items. At equal depth the lower sorting
  // order goes first, and full ties keep the order of collection because the sort is stable.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sortingOrder < b.sortingOrder;
  });
  for (Item& item : items) list.commands.push_back(std::move(item.command));
}

void WorldDrawer::Collect(const SceneObject& object, std::vector<Item>& items) const {
  if (!object.ActiveInHierarchy()) return;
  // Depth belongs to the object, so its shapes and labels share it and only their sorting orders
  // separate them.
  float depth = camera_.WorldToScreenPoint(object.transform().position(), screenSize_).z;
  for (const auto& component : object.components()) {
    if (!IsDrawn(*component)) continue;
    if (const auto* renderer = dynamic_cast<const ShapeRenderer*>(component.get())) {
      ShapeCommand shape = ShapeFor(*renderer);
      if (IsOnScreen(shape.center, shape.size)) {
        items.push_back({depth, renderer->sortingOrder(), std::move(shape)});
      }
    } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
      // A label's box is a single point with no width to test, so it is added without the
      // on-screen check.
      items.push_back({depth, label->sortingOrder(), TextFor(*label)});
    }
  }
}

bool WorldDrawer::IsOnScreen(Vec2 center, Vec2 size) const {
  // The circle around the shape, whatever its turn.
  float reach = 0.5f * std::hypot(size.x, size.y);
  // A 30 by 40 shape has a reach of 25: centred at x = -20 it is kept, at x = -30 it is dropped.
  return center.x + reach >= 0.0f && center.x - reach <= screenSize_.x &&
         center.y + reach >= 0.0f && center.y - reach <= screenSize_.y;
}

ShapeCommand WorldDrawer::ShapeFor(const ShapeRenderer& renderer) const {
  const Transform& transform = renderer.transform();
  const Material& material = renderer.drawnMaterial();
  Vec3 scale = transform.lossyScale();
  float scaleX = std::abs(scale.x);
  float scaleY = std::abs(scale.y);
  ShapeCommand shape;
  shape.shape = renderer.shape();
  shape.center = Flat(camera_.WorldToScreenPoint(transform.position(), screenSize_));
  shape.size = {renderer.size().x * scaleX * pixelsPerUnit_,
                renderer.size().y * scaleY * pixelsPerUnit_};
  // The turn is found by following the object's own x axis onto the screen, so the camera's
  // rotation is accounted for too.
  shape.rotationDegrees = camera_.ScreenAngleOf(transform.rotation().Rotate({1.0f, 0.0f, 0.0f}));
  // The smaller scale is used so that a stretched box keeps round corners: a radius of 0.15 at
  // scale (2, 1) and 100 pixels a unit gives 15 pixels.
  shape.cornerRadius = renderer.cornerRadius() * std::min(scaleX, scaleY) * pixelsPerUnit_;
  shape.color = material.color();
  shape.pattern = material.pattern();
  shape.patternColor = material.patternColor();
  // The pattern is painted on the shape, so it grows and shrinks with it.
  shape.patternScale = material.patternScale() * 0.5f * (scaleX + scaleY) * pixelsPerUnit_;
  shape.textureOffset = material.textureOffset();
  // Shading lengths take the mean of both scales, as the pattern does: scale (2, 1) at 100 pixels
  // a unit multiplies them by 150.
  shape.shading = material.shading().Scaled(0.5f * (scaleX + scaleY) * pixelsPerUnit_);
  return shape;
}

TextCommand WorldDrawer::TextFor(const TextLabel& label) const {
  const Transform& transform = label.transform();
  float size = label.size() * std::abs(transform.lossyScale().y) * pixelsPerUnit_;
  Vec2 anchor = Flat(camera_.WorldToScreenPoint(transform.position(), screenSize_));
  TextCommand text;
  text.box = {anchor, anchor};
  text.runs = RichText::Parse(label.text(), label.color(), size, label.bold());
  return text;
}

}  // namespace engine
