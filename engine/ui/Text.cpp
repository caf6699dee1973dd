/*
 * Turns the text into styled runs, parsed for tags or taken whole.
 */
#include "engine/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  if (richText_) return RichText::Parse(text_, color(), fontSize_, bold_);
  if (text_.empty()) return {};
  return {TextRun{text_, color(), fontSize_, bold_, false}};
}

}  // namespace engine
