/*
 * Styled runs of text are broken into lines and placed as segments, relative to the box's top left
 * corner with y growing downwards. Lay drives the work: BreakToFit cuts the runs into tokens once,
 * then has a fresh LineBreaker turn them into lines, again at smaller scales while automatic
 * sizing is on and the lines do not fit. LineLeft and BlockTop then align the result. Widths,
 * heights and ascents all come from the measurer.
 */
#include "backends/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {

using engine::TextCommand;

enum class TokenKind { Word, Space, LineFeed };

// Belongs to a single run, given by its index, and so has a single style.
struct Token {
  TokenKind kind;
  int run;
  std::string text;
};

struct Piece {
  int run;
  std::string text;
  FontStyle style;
  float width;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0.0f;
  float height = 0.0f;
  float ascent = 0.0f;
};

// Splits where the kind or the run changes: "ab  cd" in one run gives a word, one token of two
// spaces, and a word. Bytes of a multi-byte UTF-8 character never equal a space or line feed, so
// they stay together in their word.
std::vector<Token> Tokenize(const std::vector<engine::TextRun>& runs) {
  std::vector<Token> tokens;
  for (int run = 0; run < static_cast<int>(runs.size()); ++run) {
    for (char c : runs[run].text) {
      TokenKind kind = c == '\n'  ? TokenKind::LineFeed
                       : c == ' ' ? TokenKind::Space
                                  : TokenKind::Word;
      if (kind == TokenKind::LineFeed) {
        // Line feeds are not merged, so two in a row leave an empty line between them.
        tokens.push_back({kind, run, ""});
      } else if (!tokens.empty() && tokens.back().kind == kind && tokens.back().run == run) {
        tokens.back().text += c;
      } else {
        tokens.push_back({kind, run, std::string(1, c)});
      }
    }
  }
  return tokens;
}

// Good for one call of Break, which moves the lines out. It holds references to the text and the
// measurer, which must outlive it.
class LineBreaker {
 public:
  LineBreaker(const TextCommand& text, TextMeasurer& measurer, float scale)
      : text_(text), measurer_(measurer), scale_(scale) {}

  std::vector<Line> Break(const std::vector<Token>& tokens) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      if (token.kind == TokenKind::LineFeed) {
        // Spaces wait in pending_ until a word follows. Those before a line feed or at the end of
        // the text are dropped, so they do not shift aligned lines.
        pending_.clear();
        Finish(token.run);
      } else if (token.kind == TokenKind::Space) {
        pending_.push_back(PieceOf(token));
      } else {
        AddWord(tokens, i);
      }
    }
    // Runs even with nothing on the line: empty text still yields one line, and a final line feed
    // yields an empty last one.
    Finish(tokens.empty() ? 0 : tokens.back().run);
    return std::move(lines_);
  }

 private:
  FontStyle StyleOf(int run) const {
    const engine::TextRun& textRun = text_.runs[run];
    // Rounds to whole sizes, never below 1: 12 at scale 0.9 becomes 11.
    int size = std::max(1, static_cast<int>(std::lround(textRun.size * scale_)));
    return {size, textRun.bold, textRun.italic};
  }

  Piece PieceOf(const Token& token) {
    FontStyle style = StyleOf(token.run);
    return {token.run, token.text, style, measurer_.Width(token.text, style)};
  }

  // A word and the words glued to it from the following runs break as one.
  void AddWord(const std::vector<Token>& tokens, std::size_t at) {
    Piece word = PieceOf(tokens[at]);
    float groupWidth = word.width;
    for (std::size_t next = at + 1; next < tokens.size() && tokens[next].kind == TokenKind::Word;
         ++next) {
      groupWidth += measurer_.Width(tokens[next].text, StyleOf(tokens[next].run));
    }
    // The first word of a group has already been tested with the whole group's width, so the later
    // ones must not break away from it.
    bool glued = at > 0 && tokens[at - 1].kind == TokenKind::Word;
    float spaces = 0.0f;
    for (const Piece& space : pending_) spaces += space.width;
    float boxWidth = text_.box.width();
    // In a box 100 wide, a line of 60, a space of 5 and a group of 40 make 105, so the group moves
    // down and the space vanishes. A group too wide for the box stays on an empty line and sticks
    // out.
    if (text_.wrap && boxWidth > 0.0f && !glued && !current_.pieces.empty() &&
        current_.width + spaces + groupWidth > boxWidth) {
      pending_.clear();
      Finish(word.run);
    }
    for (Piece& space : pending_) Append(std::move(space));
    pending_.clear();
    Append(std::move(word));
  }

  void Append(Piece piece) {
    current_.width += piece.width;
    // The same run means the same style, as the scale is fixed within one breaker.
    if (!current_.pieces.empty() && current_.pieces.back().run == piece.run) {
      current_.pieces.back().text += piece.text;
      current_.pieces.back().width += piece.width;
    } else {
      current_.pieces.push_back(std::move(piece));
    }
  }

  void Finish(int runForEmptyLine) {
    if (current_.pieces.empty()) {
      // An empty line has no pieces to measure, so it takes its height from the run that ended it.
      FontStyle style = text_.runs.empty() ? FontStyle{} : StyleOf(runForEmptyLine);
      current_.height = measurer_.LineHeight(style);
      current_.ascent = measurer_.Ascent(style);
    }
    for (const Piece& piece : current_.pieces) {
      current_.height = std::max(current_.height, measurer_.LineHeight(piece.style));
      current_.ascent = std::max(current_.ascent, measurer_.Ascent(piece.style));
    }
    lines_.push_back(std::move(current_));
    // Moving leaves the old width and heights behind; without this reset they would carry over
    // into the next line.
    current_ = {};
  }

  const TextCommand& text_;
  TextMeasurer& measurer_;
  float scale_;
  std::vector<Piece> pending_;
  Line current_;
  std::vector<Line> lines_;
};

float TotalHeight(const std::vector<Line>& lines) {
  float total = 0.0f;
  for (const Line& line : lines) total += line.height;
  return total;
}

bool Fits(const std::vector<Line>& lines, const TextCommand& text) {
  // Half a pixel of slack for the rounding of font sizes.
  if (TotalHeight(lines) > text.box.height() + 0.5f) return false;
  // Needed even with wrapping, since a single long word can exceed the box.
  return std::all_of(lines.begin(), lines.end(),
                     [&](const Line& line) { return line.width <= text.box.width() + 0.5f; });
}

float LargestSize(const TextCommand& text) {
  float largest = 0.0f;
  for (const engine::TextRun& run : text.runs) largest = std::max(largest, run.size);
  return largest;
}

std::vector<Line> BreakToFit(const TextCommand& text, TextMeasurer& measurer) {
  std::vector<Token> tokens = Tokenize(text.runs);
  float scale = 1.0f;
  std::vector<Line> lines = LineBreaker(text, measurer, scale).Break(tokens);
  float largest = LargestSize(text);
  if (!text.autoSize || largest <= 0.0f) return lines;
  // A least size of 10 with a largest run of 40 allows scales down to 0.25. The cap at 1 keeps a
  // large minSize from enlarging the text.
  float smallest = std::min(1.0f, text.minSize / largest);
  while (!Fits(lines, text) && scale > smallest) {
    // The last try lands exactly on the smallest scale, and its lines are kept even if they still
    // do not fit.
    scale = std::max(smallest, scale * TextLayout::kShrinkStep);
    lines = LineBreaker(text, measurer, scale).Break(tokens);
  }
  return lines;
}

// Negative for a centred or right-aligned line wider than the box.
float LineLeft(const Line& line, const TextCommand& text) {
  float width = text.box.width();
  switch (text.horizontal) {
    case TextCommand::Horizontal::Left:
      return 0.0f;
    case TextCommand::Horizontal::Right:
      return width - line.width;
    case TextCommand::Horizontal::Center:
      break;
  }
  return 0.5f * (width - line.width);
}

float BlockTop(float total, const TextCommand& text) {
  float height = text.box.height();
  switch (text.vertical) {
    case TextCommand::Vertical::Top:
      return 0.0f;
    case TextCommand::Vertical::Bottom:
      return height - total;
    case TextCommand::Vertical::Middle:
      break;
  }
  return 0.5f * (height - total);
}

}  // namespace

std::vector<PlacedSegment> TextLayout::Lay(const TextCommand& text, TextMeasurer& measurer) {
  std::vector<Line> lines = BreakToFit(text, measurer);
  std::vector<PlacedSegment> placed;
  float top = BlockTop(TotalHeight(lines), text);
  for (const Line& line : lines) {
    float x = LineLeft(line, text);
    for (const Piece& piece : line.pieces) {
      // Lines up baselines: with a line ascent of 20, a piece of ascent 12 starts 8 lower.
      float y = top + line.ascent - measurer.Ascent(piece.style);
      placed.push_back({piece.text, piece.style, piece.run, {x, y}});
      x += piece.width;
    }
    top += line.height;
  }
  return placed;
}

}  // namespace backends
