/*
 * Runs hand-built text commands through TextLayout::Lay and checks the text, position and size of
 * the segments that come back. Widths come from a fixed-width measurer rather than a real font, so
 * each expected coordinate can be worked out from the character count and the font size. The
 * helpers build a left- and top-aligned command and strip a result down to its texts; each test
 * then changes only the settings it is about, such as wrapping, alignment or auto-sizing.
 */
#include "backends/sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using backends::FontStyle;
using backends::PlacedSegment;
using backends::TextLayout;
using engine::TextCommand;
using engine::TextRun;

// Every character is half its size wide; lines are 1.25 sizes apart, the ascent one size.
class MonospaceMeasurer : public backends::TextMeasurer {
 public:
  float Width(std::string_view text, const FontStyle& style) override {
    return 0.5f * style.size * static_cast<float>(text.size());
  }
  float LineHeight(const FontStyle& style) override { return 1.25f * style.size; }
  float Ascent(const FontStyle& style) override { return static_cast<float>(style.size); }
};

TextCommand Box(float width, float height, std::vector<TextRun> runs) {
  TextCommand text;
  // The box starts at the origin, so expected positions read directly as offsets from its top left
  // corner.
  text.box = {{0, 0}, {width, height}};
  text.runs = std::move(runs);
  text.horizontal = TextCommand::Horizontal::Left;
  text.vertical = TextCommand::Vertical::Top;
  return text;
}

TextRun Styled(std::string text, float size = 20.0f) {
  return {std::move(text), {}, size};
}

std::vector<std::string> Texts(const std::vector<PlacedSegment>& segments) {
  std::vector<std::string> texts;
  for (const PlacedSegment& segment : segments) texts.push_back(segment.text);
  return texts;
}

TEST(TextLayout, WrapsAtSpacesWhenTheBoxIsTooNarrow) {
  MonospaceMeasurer measurer;
  // The whole text is 14 characters, 140 pixels, against a box of 100. "buy more" takes 80 and
  // stays together, and the space at the break belongs to neither segment.
  TextCommand text = Box(100, 100, {Styled("buy more candy")});  // 10 pixels a character
  text.wrap = true;
  std::vector<PlacedSegment> placed = TextLayout::Lay(text, measurer);
  EXPECT_EQ(Texts(placed), (std::vector<std::string>{"buy more", "candy"}));
  // One line of size 20 is 1.25 * 20 = 25 pixels high, which is where the second line begins.
  EXPECT_FLOAT_EQ(placed[1].topLeft.y, 25.0f);
  text.wrap = false;
  EXPECT_EQ(Texts(TextLayout::Lay(text, measurer)), (std::vector<std::string>{"buy more candy"}));
}

TEST(TextLayout, BreaksAtLineFeedsAndKeepsATooLongWordWhole) {
  MonospaceMeasurer measurer;
  // Both words are wider than the box, 70 and 200 pixels against 50, so the line feed is the only
  // break expected.
  TextCommand text = Box(50, 100, {Styled("$1.5K/s\nsupercalifragilistic")});
  text.wrap = true;
  EXPECT_EQ(Texts(TextLayout::Lay(text, measurer)),
            (std::vector<std::string>{"$1.5K/s", "supercalifragilistic"}));
}

TEST(TextLayout, NeverBreaksBetweenRunsOfOneWord) {
  MonospaceMeasurer measurer;
  // "ab " and "cd" are 30 pixels each and would just fill the 60 pixel line. With "ef" the word
  // needs 20 more, so a layout that measured run by run would wrongly leave "cd" on the first
  // line.
  TextCommand text = Box(60, 100, {Styled("ab "), Styled("cd", 30.0f), Styled("ef")});
  text.wrap = true;
  // "cdef" is one word: it moves to the next line as a whole.
  std::vector<PlacedSegment> placed = TextLayout::Lay(text, measurer);
  ASSERT_EQ(Texts(placed), (std::vector<std::string>{"ab", "cd", "ef"}));
  // The ascents are 30 and 20, so the larger run starts 10 pixels higher for both to stand on the
  // same baseline.
  EXPECT_FLOAT_EQ(placed[1].topLeft.y, placed[2].topLeft.y - 10.0f);  // one baseline
  EXPECT_FLOAT_EQ(placed[2].topLeft.x, 30.0f);
}

struct AlignmentCase {
  std::string name;
  TextCommand::Horizontal horizontal;
  TextCommand::Vertical vertical;
  engine::Vec2 expectedTopLeft;
};

class TextAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignment, PlacesTheBlockInTheBox) {
  MonospaceMeasurer measurer;
  // The space left over is 150 by 75: centring takes half of it, 75 and 37.5, and the bottom right
  // corner takes it all.
  TextCommand text = Box(200, 100, {Styled("hello")});  // 50 wide, 25 high
  text.horizontal = GetParam().horizontal;
  text.vertical = GetParam().vertical;
  std::vector<PlacedSegment> placed = TextLayout::Lay(text, measurer);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].topLeft, GetParam().expectedTopLeft);
}

using H = TextCommand::Horizontal;
using V = TextCommand::Vertical;
INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignment,
    ::testing::Values(AlignmentCase{"TopLeft", H::Left, V::Top, {0, 0}},
                      AlignmentCase{"Middle", H::Center, V::Middle, {75, 37.5f}},
                      AlignmentCase{"BottomRight", H::Right, V::Bottom, {150, 75}}),
    [](const auto& info) { return info.param.name; });

TEST(TextLayout, AWidthlessBoxCentresOneLineOnItsPoint) {
  MonospaceMeasurer measurer;
  // The line is 80 by 25, so half of each lies left of and above the point. Wrapping is on, yet
  // the zero width must not cause a break at the space.
  TextCommand text = Box(0, 0, {Styled("x2 spins")});
  text.horizontal = TextCommand::Horizontal::Center;
  text.vertical = TextCommand::Vertical::Middle;
  text.wrap = true;
  std::vector<PlacedSegment> placed = TextLayout::Lay(text, measurer);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].topLeft, (engine::Vec2{-40.0f, -12.5f}));
}

TEST(TextLayout, AutoSizeShrinksUntilTheTextFitsButNotBelowTheMinimum) {
  MonospaceMeasurer measurer;
  // The width is 6 times the size, so sizes up to about 16.6 fit in 100 pixels. The checks below
  // accept 15 or more, which rules out shrinking much further than needed.
  TextCommand text = Box(100, 30, {Styled("1234567890ab")});  // 120 wide at size 20
  text.autoSize = true;
  text.minSize = 10.0f;
  std::vector<PlacedSegment> placed = TextLayout::Lay(text, measurer);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_LE(0.5f * placed[0].style.size * 12, 100.0f);
  EXPECT_GE(placed[0].style.size, 15);
  // Fitting 20 pixels would take a size near 3, so the minimum of 10 wins and the text runs over
  // the box.
  text.box.max.x = 20.0f;
  EXPECT_EQ(TextLayout::Lay(text, measurer)[0].style.size, 10);
}

}  // namespace
