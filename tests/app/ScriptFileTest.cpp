/*
 * Checks how ScriptFile turns the text of a play script into a list of InputAction, and what it
 * says about text it cannot read. A script line is a time, an action and the action's arguments; a
 * plus sign before the time makes it relative. Good scripts go through ParseOk, which reports a
 * parse error as a test failure. Bad ones call Parse directly and look into the error text it
 * fills in.
 */
#include "app/ScriptFile.h"

#include <gtest/gtest.h>

namespace {

using app::ScriptFile;
using engine::InputAction;
using engine::InputActionKind;
using engine::Key;

// Gives an empty list when parsing fails, so callers assert the size before they index into it.
std::vector<InputAction> ParseOk(const std::string& text) {
  std::string error;
  auto actions = ScriptFile::Parse(text, "play.txt", error);
  EXPECT_TRUE(actions.has_value()) << error;
  return actions.value_or(std::vector<InputAction>{});
}

TEST(ScriptFile, ReadsEveryActionWithItsTimeAndLine) {
  auto actions = ParseOk(
      "# a session\n"
      "1.0   click AddSpinnerButton      # a comment\n"
      "\n"
      "+0.5  click \"SpinnerPlace 3\"#2\n"
      "2.5   tap 540 1200\n"
      "3     drag 900 1500 200 1500 0.5\n"
      "4.0   hold FillTruckButton 2.0\n"
      "5.0   key A\n"
      "5.0   key F12\n"
      "5.5   right-click 540 1200\n"
      "6.0   skip-ad\n"
      "+0    wait-for OfflinePopup 20\n"
      "+0    wait-gone Box#3 20\r\n");
  // Thirteen lines give eleven actions, as the comment line and the blank line give none. The last
  // line ends in a carriage return and newline and must still parse.
  ASSERT_EQ(actions.size(), 11u);
  EXPECT_EQ(actions[0].kind, InputActionKind::Click);
  EXPECT_EQ(actions[0].target, "AddSpinnerButton");
  // Values such as 1.0, 0.5 and 2.0 are exact in binary, so plain equality is enough for the
  // times.
  EXPECT_EQ(actions[0].time, 1.0);
  EXPECT_FALSE(actions[0].relative);
  EXPECT_EQ(actions[0].line, 2);
  EXPECT_EQ(actions[1].target, "SpinnerPlace 3");
  // The count follows the closing quote, so the space in the name and the #2 do not mix.
  EXPECT_EQ(actions[1].occurrence, 2);
  EXPECT_TRUE(actions[1].relative);
  // A relative time stays the offset from the script, 0.5, and is not added to the 1.0 before it.
  EXPECT_EQ(actions[1].time, 0.5);
  EXPECT_EQ(actions[1].line, 4);
  EXPECT_EQ(actions[2].kind, InputActionKind::Tap);
  EXPECT_EQ(actions[2].from, (engine::Vec2{540.0f, 1200.0f}));
  EXPECT_EQ(actions[3].kind, InputActionKind::Drag);
  EXPECT_EQ(actions[3].to, (engine::Vec2{200.0f, 1500.0f}));
  EXPECT_EQ(actions[3].seconds, 0.5);
  EXPECT_EQ(actions[4].kind, InputActionKind::Hold);
  EXPECT_EQ(actions[4].seconds, 2.0);
  EXPECT_EQ(actions[5].key, Key::A);
  EXPECT_EQ(actions[6].key, Key::F12);
  EXPECT_EQ(actions[7].kind, InputActionKind::RightClick);
  EXPECT_EQ(actions[8].kind, InputActionKind::SkipAd);
  EXPECT_EQ(actions[9].kind, InputActionKind::WaitFor);
  EXPECT_EQ(actions[9].seconds, 20.0);
  EXPECT_EQ(actions[10].kind, InputActionKind::WaitGone);
  EXPECT_EQ(actions[10].target, "Box");
  EXPECT_EQ(actions[10].occurrence, 3);
}

TEST(ScriptFile, ADebugSendNamesThePageTheRowAndTheText) {
  auto actions = ParseOk(
      "1.0 debug-send \"Game Progress\" \"Update the coins amount\" 2.5\n"
      "2.0 debug-send Page Row \"\"\n");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].kind, InputActionKind::DebugSend);
  EXPECT_EQ(actions[0].target, "Game Progress");
  EXPECT_EQ(actions[0].row, "Update the coins amount");
  // The text is kept as written and not turned into a number.
  EXPECT_EQ(actions[0].text, "2.5");
  EXPECT_EQ(actions[1].text, "");
}

TEST(ScriptFile, ABadLineNamesTheFileTheLineAndWhatWasExpected) {
  struct Case {
    const char* line;
    // Only a part of the message, so a longer list of choices may follow it.
    const char* expected;
  };
  // Several cases are near misses of valid input: key names are case-sensitive, counts start at 1,
  // and nan is refused although number parsers often accept it.
  const Case cases[] = {
      {"click AddSpinnerButton", "line 2: expected a time"},
      {"-1 click AddSpinnerButton", "line 2: expected a time"},
      {"1.0", "line 2: expected an action after the time"},
      {"1.0 press AddSpinnerButton", "line 2: expected an action (click"},
      {"1.0 click", "line 2: expected \"click NAME\""},
      {"1.0 click A B", "line 2: expected \"click NAME\""},
      {"1.0 click \"SpinnerPlace 3", "line 2: expected a closing quote"},
      {"1.0 click Box#0", "line 2: expected a count of 1 or more"},
      {"1.0 tap 540 high", "line 2: expected a canvas y"},
      {"1.0 drag 1 2 3 4 -1", "line 2: expected seconds of 0 or more"},
      {"1.0 key F13", "line 2: expected a key"},
      {"1.0 key a", "line 2: expected a key"},
      {"1.0 wait-for OfflinePopup", "line 2: expected \"wait-for NAME SECONDS\""},
      {"nan click AddSpinnerButton", "line 2: expected a time"},
      {"1.0 debug-send Page Row", "line 2: expected \"debug-send PAGE ROW TEXT\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    auto actions =
        ScriptFile::Parse(std::string("1.0 skip-ad\n") + c.line + "\n", "play.txt", error);
    // One bad line fails the whole script, including the good line before it.
    EXPECT_FALSE(actions.has_value());
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // message begins with the file name.
    EXPECT_EQ(error.rfind("play.txt ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(ScriptFile, AMissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(ScriptFile::Load("/nonexistent/play.txt", error).has_value());
  EXPECT_NE(error.find("/nonexistent/play.txt"), std::string::npos);
}

}  // namespace
