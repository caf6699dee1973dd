#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// The base of every drawn interface element. Its colour is its own; the tint is set by a button
// that uses it as its target graphic. Only graphics that are raycast targets can be under a
// pointer, and they block the elements below them.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) {
    raycastTarget_ = target;
    NoteInterfaceMoved();
  }

  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // What the backend draws: the colour times the tint.
  Color drawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
