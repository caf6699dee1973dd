#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"

namespace backends {

struct FontStyle {
  int size = 16;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// What the layout needs to know of the fonts, in pixels.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float Width(std::string_view text, const FontStyle& style) = 0;
  virtual float LineHeight(const FontStyle& style) = 0;
  virtual float Ascent(const FontStyle& style) = 0;
};

// One stretch of a laid-out text in one style. `topLeft` is measured from the top-left corner
// of the command's box, y down; `run` indexes the command's runs (for its colour).
struct PlacedSegment {
  std::string text;
  FontStyle style;
  int run = 0;
  engine::Vec2 topLeft;
};

// Breaks a text command into lines (at line feeds, and at spaces where the box is too narrow
// and wrapping is on), shrinks it to fit when asked, aligns each line and puts the runs of a
// line on one baseline. A word too long for the box stays whole.
class TextLayout {
 public:
  // Each try at fitting shrinks the text by this factor.
  static constexpr float kShrinkStep = 0.92f;

  static std::vector<PlacedSegment> Lay(const engine::TextCommand& text, TextMeasurer& measurer);
};

}  // namespace backends
