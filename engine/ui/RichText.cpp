/*
 * Turns text with angle-bracket tags into runs of one style each. The parser scans for brackets,
 * appends the text between them in the style then in force, and applies the tags it knows; a tag
 * it can't apply is appended as text. Open colours and sizes lie on stacks whose last entry is in
 * force, while bold and italic are depth counters. StripTags uses the same parse and joins the run
 * texts, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

// The usual web colours of these names.
constexpr NamedColor kNamedColors[] = {
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
    {"green", {0.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
    {"purple", {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // the bytes of non-ASCII text can have.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Removes one pair of matching quotes. The length check keeps a single quote character from
// serving as both ends.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<float> HexByte(std::string_view digits) {
  // std::from_chars would accept a minus sign, so "-1" has to be turned away here.
  if (!std::all_of(digits.begin(), digits.end(),
                   [](unsigned char c) { return std::isxdigit(c) != 0; })) {
    return std::nullopt;
  }
  int byte = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return static_cast<float>(byte) / 255.0f;
}

std::optional<Color> ParseColor(std::string_view value) {
  value = Unquoted(value);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits fill red, green and blue and leave alpha as Color sets it by default; eight fill
    // alpha too. "#FF8000" gives 1, 128/255 and 0.
    Color color;
    float* parts[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
      std::optional<float> byte = HexByte(hex.substr(i * 2, 2));
      if (!byte) return std::nullopt;
      *parts[i] = *byte;
    }
    return color;
  }
  std::string name = Lower(value);
  // The name was lowered first, so the names in the table must be in lower case to be found.
  for (const NamedColor& named : kNamedColors) {
    if (named.name == name) return named.color;
  }
  return std::nullopt;
}

// "40" and "40px" are pixels; "150%" is relative to the size around the tag.
std::optional<float> ParseSize(std::string_view value, float current) {
  value = Unquoted(value);
  bool percent = false;
  if (value.ends_with('%')) {
    percent = true;
    value.remove_suffix(1);
  } else if (value.ends_with("px")) {
    value.remove_suffix(2);
  }
  float number = 0.0f;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The whole remainder must be a number: "40pt" stops at the "p" and is refused, as is an empty
  // value such as a bare "%".
  if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
    return std::nullopt;
  }
  // std::from_chars also reads "inf" and "nan", which are no use as sizes.
  if (!std::isfinite(number) || number < 0.0f) return std::nullopt;
  // Around a size of 40, "150%" gives 60, and a second "150%" nested in it gives 90.
  return percent ? current * number / 100.0f : number;
}

// Serves one text: Run moves the runs out at the end, and tags left unclosed would still be in
// force for a second text.
class Parser {
 public:
  Parser(Color color, float size, bool bold)
      : baseColor_(color), baseSize_(size), baseBold_(bold) {}

  std::vector<TextRun> Run(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t open = text.find('<', at);
      // With no complete bracket pair left, the loop ends and the rest is appended below as plain
      // text.
      if (open == std::string_view::npos) break;
      std::size_t close = text.find('>', open + 1);
      if (close == std::string_view::npos) break;
      // "a < b <color=red>": the first bracket is plain text; the tag starts at the last one.
      std::size_t inner = text.rfind('<', close);
      if (inner != open) {
        // In the example the first bracket is at 2 and the last at 6, so "a < b " is appended and
        // the next pass starts right on the tag.
        Append(text.substr(at, inner - at));
        at = inner;
        continue;
      }
      Append(text.substr(at, open - at));
      std::string_view tag = text.substr(open + 1, close - open - 1);
      // A refused tag goes back into the text with its brackets.
      if (!Apply(tag)) Append(text.substr(open, close - open + 1));
      at = close + 1;
    }
    Append(text.substr(std::min(at, text.size())));
    return std::move(runs_);
  }

 private:
  // The style in force, with empty text. A bold base stays bold whatever the tags say, since
  // closing tags only lower the counter.
  TextRun Style() const {
    return {{},
            colors_.empty() ? baseColor_ : colors_.back(),
            sizes_.empty() ? baseSize_ : sizes_.back(),
            baseBold_ || bold_ > 0,
            italic_ > 0};
  }

  void Append(std::string_view chunk) {
    if (chunk.empty()) return;
    TextRun style = Style();
    // Joining happens here, so tags with nothing between them don't split the text: "a<b></b>c"
    // ends as one run "ac".
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
          last.italic == style.italic) {
        last.text += chunk;
        return;
      }
    }
    style.text = std::string(chunk);
    runs_.push_back(std::move(style));
  }

  // Applies a known tag and returns true; anything else is left for the text.
  bool Apply(std::string_view tag) {
    std::size_t equals = tag.find('=');
    // Without an equals sign the position is npos and substr takes the whole tag. Tag names match
    // in either case.
    std::string name = Lower(tag.substr(0, equals));
    if (equals != std::string_view::npos) {
      std::string_view value = tag.substr(equals + 1);
      if (name == "color") return Push(colors_, ParseColor(value));
      // The percentage base is read before the push, so it is the enclosing size.
      if (name == "size") return Push(sizes_, ParseSize(value, Style().size));
      return false;
    }
    // Each kind of tag has its own counter or stack, so overlapping tags such as "<b><i></b></i>"
    // work without strict nesting.
    if (name == "b") return ++bold_, true;
    if (name == "i") return ++italic_, true;
    if (name == "/b") return Close(bold_);
    if (name == "/i") return Close(italic_);
    if (name == "/color") return Pop(colors_);
    if (name == "/size") return Pop(sizes_);
    return false;
  }

  // A value that did not parse leaves the stack alone and returns false, which makes Run show the
  // tag as text.
  template <class T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (!value) return false;
    stack.push_back(*value);
    return true;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }
  // The counter must not fall below zero, or a stray closing tag would cancel the next opening
  // one.
  static bool Close(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
  }

  Color baseColor_;
  float baseSize_;
  bool baseBold_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, float baseSize,
                                     bool baseBold) {
  return Parser(baseColor, baseSize, baseBold).Run(text);
}

std::string RichText::StripTags(std::string_view text) {
  std::string plain;
  // The colour and size given here are placeholders; only the text of each run is used.
  for (const TextRun& run : Parse(text, Color::White(), 1.0f)) plain += run.text;
  return plain;
}

}  // namespace engine
