#pragma once

#include <string>

#include "engine/render/Shading.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn into its element's rectangle. A filled image draws only part of the sprite:
// `fillAmount` of it, growing from the fill origin (for a radial fill, the edge the sweep starts
// from, clockwise or not).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal fills use Left or Right, vertical fills Bottom or Top, radial fills any.
  enum class FillOrigin { Left, Right, Bottom, Top };

  // An empty name draws a plain rectangle of the colour.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1; a value that is not a number is ignored.
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Keeps the sprite's own proportions inside the rectangle instead of stretching it.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // The light on the sprite; lengths in canvas pixels.
  const Shading& shading() const { return shading_; }
  void SetShading(const Shading& shading) { shading_ = shading; }

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  Shading shading_;
};

}  // namespace engine
