#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shading.h"

namespace engine {

// A pattern painted over a shape's colour, in the shape's own frame.
enum class PatternKind { None, Stripes, Dots, Checker };

// How a renderer's surface looks: a base colour and an optional pattern in a second colour.
// The pattern repeats every `patternScale` world units; the texture offset shifts it by that
// many repeats, so a belt scrolls by changing the offset.
class Material {
 public:
  Material() = default;
  explicit Material(Color color, PatternKind pattern = PatternKind::None)
      : color_(color), pattern_(pattern) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  PatternKind pattern() const { return pattern_; }
  void SetPattern(PatternKind pattern) { pattern_ = pattern; }
  Color patternColor() const { return patternColor_; }
  void SetPatternColor(Color color) { patternColor_ = color; }
  float patternScale() const { return patternScale_; }
  void SetPatternScale(float worldUnits) { patternScale_ = worldUnits; }
  Vec2 textureOffset() const { return textureOffset_; }
  void SetTextureOffset(Vec2 offset) { textureOffset_ = offset; }
  // The light on the surface; its lengths are in world units and grow with the object's scale.
  const Shading& shading() const { return shading_; }
  void SetShading(const Shading& shading) { shading_ = shading; }

 private:
  std::string name_;
  Color color_ = Color::White();
  PatternKind pattern_ = PatternKind::None;
  // A soft darkening of the base colour: a pattern that reads on any colour.
  Color patternColor_{0.0f, 0.0f, 0.0f, 0.18f};
  float patternScale_ = 0.5f;
  Vec2 textureOffset_;
  Shading shading_;
};

}  // namespace engine
