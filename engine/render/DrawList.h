#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Shading.h"
#include "engine/render/ShapeKind.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

// Everything a backend needs to paint one frame, in screen pixels with the origin at the bottom
// left and y up. Commands are painted in order, each over the ones before; nothing is clipped.

// Which part of a shape is painted: all of it, or `amount` of it growing from an edge
// (horizontal, vertical) or sweeping about the centre from an edge (radial).
struct ShapeFill {
  enum class Method { Whole, Horizontal, Vertical, Radial360 };
  enum class Origin { Left, Right, Bottom, Top };

  Method method = Method::Whole;
  Origin origin = Origin::Left;
  float amount = 1.0f;
  bool clockwise = true;

  friend bool operator==(const ShapeFill&, const ShapeFill&) = default;
};

struct ShapeCommand {
  ShapeKind shape = ShapeKind::Box;
  Vec2 center;
  Vec2 size;
  // Counter-clockwise, about the centre.
  float rotationDegrees = 0.0f;
  float cornerRadius = 0.0f;
  Color color;
  PatternKind pattern = PatternKind::None;
  Color patternColor;
  // Pixels per pattern repeat, and the shift in repeats along the shape's own axes.
  float patternScale = 0.0f;
  Vec2 textureOffset;
  ShapeFill fill;
  // In pixels.
  Shading shading;

  friend bool operator==(const ShapeCommand&, const ShapeCommand&) = default;
};

struct TextCommand {
  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Middle, Bottom };

  // The box the text is laid out in. A box without width holds one unwrapped line that the
  // alignment places about its left, centre or right.
  Rect box;
  // Sizes in pixels.
  std::vector<TextRun> runs;
  Horizontal horizontal = Horizontal::Center;
  Vertical vertical = Vertical::Middle;
  bool wrap = false;
  // Shrinks the runs together, down to `minSize` for the largest, until the text fits the box.
  bool autoSize = false;
  float minSize = 0.0f;
};

using DrawCommand = std::variant<ShapeCommand, TextCommand>;

struct DrawList {
  int width = 0;
  int height = 0;
  Color clearColor = Color::Black();
  std::vector<DrawCommand> commands;
};

}  // namespace engine
