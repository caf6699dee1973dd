/*
 * Checks how a string with markup tags turns into a list of styled text runs, and how the tags can
 * be stripped to leave the words. Every parse starts from the same base colour and size, and the
 * runs are compared as whole lists, so their number and order count as well as their contents.
 * Plain and Styled build the expected runs, and PrintTo spells out a run when a comparison fails.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;

constexpr Color kBase{0.1f, 0.2f, 0.3f, 1.0f};
constexpr float kSize = 30.0f;
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

TextRun Plain(std::string text) {
  return {std::move(text), kBase, kSize, false, false};
}
TextRun Styled(std::string text, Color color, float size = kSize, bool bold = false) {
  return {std::move(text), color, size, bold, false};
}

}  // namespace

namespace engine {

// Readable failures for run lists.
static void PrintTo(const TextRun& run, std::ostream* out) {
  *out << "{\"" << run.text << "\" rgba(" << run.color.r << "," << run.color.g << "," << run.color.b
       << "," << run.color.a << ") size " << run.size << (run.bold ? " bold" : "")
       << (run.italic ? " italic" : "") << "}";
}

}  // namespace engine

namespace {

TEST(RichTextParse, TagsSplitTheTextIntoStyledRuns) {
  struct Case {
    std::string input;
    std::vector<TextRun> runs;
  };
  // A hex pair becomes its value divided by 255, so 80 is 128 / 255, about 0.502. halfRed applies
  // the same step to the fourth pair, which is the alpha.
  const Color teal{0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
  const Color halfRed{1.0f, 0.0f, 0.0f, 128.0f / 255.0f};
  // A percentage is taken of the base size, so 50% of 30 gives 15. Closing a nested tag returns to
  // the enclosing style, as the second red "r" shows. An empty element leaves no run, and the
  // equally styled text on both sides of it joins into one "++".
  const std::vector<Case> cases = {
      {"plain words", {Plain("plain words")}},
      {"", {}},
      {"a <color=#008080>b</color> c", {Plain("a "), Styled("b", teal), Plain(" c")}},
      {"<color=#FF000080>x</color>", {Styled("x", halfRed)}},
      {"<color=#ff0000>lower-case hex</color>", {Styled("lower-case hex", kRed)}},
      {"<color=red>named</color>", {Styled("named", kRed)}},
      {"<color=\"red\">quoted</color>", {Styled("quoted", kRed)}},
      {"<size=40>big</size> small", {Styled("big", kBase, 40.0f), Plain(" small")}},
      {"<size=50%>half</size>", {Styled("half", kBase, 15.0f)}},
      {"<color=red>r<size=10>rs</size>r</color>",
       {Styled("r", kRed), Styled("rs", kRed, 10.0f), Styled("r", kRed)}},
      {"<b>bold</b>", {Styled("bold", kBase, kSize, true)}},
      {"+<color=red></color>+", {Plain("++")}},
      {"unclosed <color=red>stays red", {Plain("unclosed "), Styled("stays red", kRed)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::Parse(c.input, kBase, kSize), c.runs) << c.input;
  }
}

TEST(RichTextParse, WhatIsNoKnownTagStaysInTheText) {
  const std::vector<std::string> kept = {
      "<unknown>",
      "<color=#12345>",
      "<color=#GG0000>",
      "<color=chartreuse>",
      "<size=big>",
      "<size=-4>",
      "</color>",
      "</size>",
      "a < b",
      "2 > 1",
      "<",
      "<color=red",
      "</b> too early",
  };
  for (const std::string& text : kept) {
    // The whole input must come back as a single unstyled run, so a rejected tag may not split the
    // text around it.
    EXPECT_EQ(RichText::Parse(text, kBase, kSize), std::vector<TextRun>{Plain(text)}) << text;
  }
  EXPECT_EQ(RichText::Parse("a < b <color=red>c</color>", kBase, kSize),
            (std::vector<TextRun>{Plain("a < b "), Styled("c", kRed)}));
}

TEST(RichTextParse, StrippingLeavesTheWordsAndUnknownTags) {
  EXPECT_EQ(RichText::StripTags("<size=40>+<color=#00FF00>5</color></size> <x>"), "+5 <x>");
}

}  // namespace
