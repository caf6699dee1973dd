#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeKind.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a filled shape in the world. The object's transform gives its place, its turn about z
// and its scale; `size` is the shape's extent in world units before that scale. Nearer objects
// (smaller z) are drawn over further ones; at equal z a higher sorting order is drawn over.
//
// One material per renderer: either shared with other renderers (changing it changes them
// all), or the renderer's own, which `material()` makes from the shared one on first use.
class ShapeRenderer : public Component {
 public:
  ShapeKind shape() const { return shape_; }
  void SetShape(ShapeKind shape) { shape_ = shape; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The corner radius of a rounded box, in world units before the scale.
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { cornerRadius_ = radius; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: a copy of the shared one, made the first time it is asked
  // for, so changing it leaves the other renderers alone.
  Material& material();
  // What is drawn: the current material, or plain white without one.
  const Material& drawnMaterial() const;

 private:
  ShapeKind shape_ = ShapeKind::Box;
  Vec2 size_{1.0f, 1.0f};
  float cornerRadius_ = 0.15f;
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
