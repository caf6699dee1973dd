#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Fades a graphic's colour (an image's or a text's) to a colour; the tween lives with the
// graphic's object.
class ColorTween : public Tween {
 public:
  ColorTween(Graphic& graphic, Color to, float duration);

 protected:
  void Begin(SceneObject& target) override;
  void Apply(SceneObject& target, float progress) override;

 private:
  Ref<Graphic> graphic_;
  Color from_;
  Color to_;
};

}  // namespace engine
