#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

// A text drawn inside its element's rectangle, wrapped at its width. With rich text on, colour,
// size, bold and italic tags style parts of it (see RichText).
class Text : public Graphic {
 public:
  enum class HorizontalAlignment { Left, Center, Right };
  enum class VerticalAlignment { Top, Middle, Bottom };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // In canvas pixels.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  // Shrinks the font, down to the minimum size, until the text fits the rectangle.
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  float minFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size) { minFontSize_ = size; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }

  HorizontalAlignment horizontalAlignment() const { return horizontal_; }
  VerticalAlignment verticalAlignment() const { return vertical_; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
  }

  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  bool richText() const { return richText_; }
  void SetRichText(bool richText) { richText_ = richText; }

  // The runs to draw, in the text's colour (untinted) and font size where no tag says otherwise;
  // a single run of the whole text when rich text is off.
  std::vector<TextRun> Runs() const;

 private:
  std::string text_;
  float fontSize_ = 36.0f;
  bool autoSize_ = false;
  float minFontSize_ = 12.0f;
  bool wrap_ = true;
  HorizontalAlignment horizontal_ = HorizontalAlignment::Center;
  VerticalAlignment vertical_ = VerticalAlignment::Middle;
  bool bold_ = false;
  bool richText_ = true;
};

}  // namespace engine
