/*
 * Runs the built game on short scripts and checks the exit code, the output, the save and the
 * analytics log. Exit code 0 means the script was played, 2 that the script or start time was
 * refused before anything was saved, and 3 that an action failed although the game still saved. A
 * ScriptedGame keeps its data folder between Play calls, so a second call continues the same
 * player, while separate objects start afresh.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"

namespace {

using testing_support::ReadSaveFile;
using testing_support::ScriptedGame;

// Buys the first spinner with the first-start gift, then sells the first box with the button;
// the run ends when the script has played.
constexpr const char* kBuyAndSell = R"(# first session
1.0  click AddSpinnerButton
+0   wait-for SellButtonBig 60
+0.2 click SellButtonBig
)";

// A file that cannot be opened reads as empty text.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ScriptedRun, BuysTheFirstSpinnerAndSellsABoxWithTheButton) {
  ScriptedGame game(CF_BINARY);
  ASSERT_EQ(game.Play(kBuyAndSell), 0) << game.output();
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at("Upgrade_AddSpinner_1").text, "1");
  EXPECT_EQ(saved->at("Spinner_1_1").text, "1");
  EXPECT_EQ(saved->at("SellBoxCount").text, "1");
  // The box was sold by the button before it was full, not by the line.
  EXPECT_FALSE(saved->contains("SellFullBoxCount"));
}

TEST(ScriptedRun, TheSameScriptAndSeedGiveTheSameSaveAndAnalytics) {
  // Two objects with data folders of their own, so the second run cannot continue the first one's
  // save.
  ScriptedGame first(CF_BINARY), second(CF_BINARY);
  ASSERT_EQ(first.Play(kBuyAndSell, {"--seconds", "20"}), 0) << first.output();
  ASSERT_EQ(second.Play(kBuyAndSell, {"--seconds", "20"}), 0) << second.output();
  auto a = ReadSaveFile(first.data() / "save.sqlite");
  auto b = ReadSaveFile(second.data() / "save.sqlite");
  ASSERT_TRUE(a && b);
  // With equal sizes, finding all keys of one save in the other proves that the two have the same
  // keys.
  ASSERT_EQ(a->size(), b->size());
  for (const auto& [key, entry] : *a) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(b->contains(key));
    EXPECT_EQ(b->at(key).text, entry.text);
  }
  std::string analytics = FileText(first.data() / "analytics.jsonl");
  // Without this, two missing logs would compare as equal.
  EXPECT_FALSE(analytics.empty());
  EXPECT_EQ(FileText(second.data() / "analytics.jsonl"), analytics);
}

TEST(ScriptedRun, ALineThatDoesNotParseStopsBeforeTheFirstFrame) {
  ScriptedGame game(CF_BINARY);
  EXPECT_EQ(game.Play("1.0 click AddSpinnerButton\n\n2.0 tap 540\n"), 2);
  EXPECT_NE(game.output().find("line 3: expected \"tap X Y\""), std::string::npos) << game.output();
  EXPECT_FALSE(std::filesystem::exists(game.data() / "save.sqlite"));
}

TEST(ScriptedRun, AnActionWithNothingToActOnIsReportedAndExitsThreeAfterSaving) {
  ScriptedGame game(CF_BINARY);
  // Both actions fail: the first names nothing on the screen, and the second waits half a second
  // for a button that stays.
  EXPECT_EQ(game.Play("0.5 click NoSuchButton\n+0 wait-gone AddSpinnerButton 0.5\n"), 3);
  EXPECT_NE(game.output().find("line 1: nothing named \"NoSuchButton\" is shown"),
            std::string::npos)
      << game.output();
  EXPECT_NE(game.output().find("line 2:"), std::string::npos) << game.output();
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at("SessionNumber").text, "1");
}

TEST(ScriptedRun, TheStartTimeSetsTheClockOfTheSave) {
  ScriptedGame game(CF_BINARY);
  ASSERT_EQ(game.Play("", {"--seconds", "1"}, "2026-03-01T09:00:00"), 0) << game.output();
  ASSERT_EQ(game.Play("", {"--seconds", "1"}, "2026-03-03T09:00:00"), 0) << game.output();
  std::string analytics = FileText(game.data() / "analytics.jsonl");
  EXPECT_NE(analytics.find("\"at\":\"2026-03-01T09:00:00\""), std::string::npos);
  // The last digit of the seconds is left open, so a stamp from any of the first ten seconds
  // matches. Both dates are in one log because the second run adds to it.
  EXPECT_NE(analytics.find("\"at\":\"2026-03-03T09:00:0"), std::string::npos);
}

TEST(ScriptedRun, AStartTimeThatIsNoDateIsRefused) {
  // The first has the right form but names a day that does not exist, the second has a space in
  // place of the T, and the third is no date at all.
  for (const char* text : {"2026-02-30T09:00:00", "2026-03-01 09:00:00", "yesterday"}) {
    SCOPED_TRACE(text);
    ScriptedGame game(CF_BINARY);
    EXPECT_EQ(game.Play("", {"--seconds", "1"}, text), 2);
    EXPECT_FALSE(std::filesystem::exists(game.data() / "save.sqlite"));
  }
}

}  // namespace
