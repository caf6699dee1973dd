#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
  std::string text;
  Color color;
  float size = 0.0f;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text with markup into runs. Known tags, each closed by its own closing tag and
// nestable: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (black, blue, brown, cyan, gray,
// grey, green, lime, magenta, orange, purple, red, white, yellow), <size=40> (pixels) or
// <size=150%> (of the size around it), <b> and <i>. Anything else between angle brackets, a
// closing tag with nothing of its kind open included, stays in the text. Neighbouring runs of
// one style are joined and empty runs left out.
class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, Color baseColor, float baseSize,
                                    bool baseBold = false);
  // The text with its known tags removed.
  static std::string StripTags(std::string_view text);
};

}  // namespace engine
