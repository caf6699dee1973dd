#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A drop shadow under the graphic on the same object: the graphic drawn again in the effect
// colour, offset by the effect distance in canvas pixels (y up, so (4, -4) falls down-right).
class Shadow : public Component {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }
  Vec2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vec2 distance) { effectDistance_ = distance; }
  // The shadow's alpha is multiplied by the graphic's, so a fading graphic fades its shadow.
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use) { useGraphicAlpha_ = use; }

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
