/*
 * Runs the built game as a child process and checks its developer tools from the outside. One test
 * drives the debug page by script and reads the result from the save; the others right-click for a
 * screenshot and look at the folder, the output and the log. The two windowed screenshot tests
 * share RightClickWith, while the headless one goes through ScriptedGame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/SaveFile.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ReadSaveFile;
using testing_support::ScriptedGame;
using testing_support::TempFolder;

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The developer page driven through its rows, on a second start with the staged start on.
TEST(DeveloperToolsRun, ThePageAddsCoinsSetsSkinsAndReplaysTheStagedStart) {
  ScriptedGame game(CF_BINARY);
  // This play uses up the first start and its gift of 0.65; the staged start is switched on only
  // afterwards.
  ASSERT_EQ(game.Play("", {"--seconds", "2"}), 0) << game.output();
  std::ofstream(game.data() / "remote-config.json")
      << R"({"items": {"SpinBaseConfig": {"betterOnboard": true}}})";
  // The 7 lies outside the blade range 0-2 and "abc" is no number, so neither may change what the
  // lines before them set. CandiesButton is awaited first, so that its going later proves the
  // page's effect.
  const std::string script = R"(
0    wait-for AddSpinnerButton 10
+0.2 debug-send "Game Progress" "Update the coins amount" 250
+0.2 debug-send "Game Progress" "Spinner skin 0-8" 4
+0.2 debug-send "Game Progress" "Blade skin 0-2" 2
+0.2 debug-send "Game Progress" "Blade skin 0-2" 7
+0.2 debug-send "Game Progress" "Update the coins amount" abc
+0.2 wait-for CandiesButton 1
+0   debug-send "Game Progress" "Type 1 and send for chillstart test" 1
+0   wait-gone CandiesButton 1
+0   wait-gone FactoriesButton 1
)";
  ASSERT_EQ(game.Play(script), 0) << game.output();
  auto saved = ReadSaveFile(game.data() / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  // The first-start gift and the 250 from the page.
  EXPECT_NEAR(std::stod(saved->at("Currency").text), 250.65, 1e-6);
  EXPECT_EQ(saved->at("SpinCharSkinID").text, "4");
  EXPECT_EQ(saved->at("BladeSkinID").text, "2");
}

struct ScreenshotRun {
  int exitCode;
  std::string output;
};

// A window on SDL's screenless driver with a right click at the middle of the screen.
ScreenshotRun RightClickWith(const TempFolder& data, const std::filesystem::path& folder) {
  // The click comes at 1.5 s of a 2.5 s run, which leaves a second for the file to be written.
  std::ofstream(data / "play.txt") << "1.5 right-click 540 1200\n";
  int exitCode = ChildProcess::Run(
      CF_BINARY,
      {"--data-dir", data.path().string(), "--seed", "7", "--script", (data / "play.txt").string(),
       "--seconds", "2.5", "--screenshot-dir", folder.string()},
      {{"SDL_VIDEODRIVER", "offscreen"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}},
      data / "run.out");
  return {exitCode, ReadAll(data / "run.out")};
}

TEST(DeveloperToolsRun, ARightClickWritesAScreenshotIntoTheFolder) {
  TempFolder data;
  std::filesystem::path folder = data / "shots";
  ScreenshotRun run = RightClickWith(data, folder);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files.push_back(entry.path().filename().string());
  }
  ASSERT_EQ(files.size(), 1u);
  // Only the two ends of the name are fixed; the part between them is left open.
  EXPECT_TRUE(files[0].starts_with("SS") && files[0].ends_with(".png")) << files[0];
  // A floor on the size, so that an empty or barely started file does not count as a picture.
  EXPECT_GT(std::filesystem::file_size(folder / files[0]), 1000u);
  EXPECT_NE(ReadAll(data / "candy-factory.log").find("Screenshot written to"), std::string::npos);
}

TEST(DeveloperToolsRun, AFolderThatCannotBeWrittenIsReportedAndNothingIsSaidToBeDone) {
  TempFolder data;
  // A folder inside a plain file can never be made.
  std::ofstream(data / "taken") << "a file";
  ScreenshotRun run = RightClickWith(data, data / "taken" / "shots");
  EXPECT_NE(run.output.find("Screenshot not written"), std::string::npos) << run.output;
  // Looks for the success wording, which "Screenshot not written" does not contain, so the failure
  // message cannot trip this check.
  EXPECT_EQ(ReadAll(data / "candy-factory.log").find("Screenshot written"), std::string::npos);
}

TEST(DeveloperToolsRun, HeadlessThereIsNoScreenAndTheScreenshotIsReported) {
  ScriptedGame game(CF_BINARY);
  TempFolder shots;
  // The exit code must still be 0: a missing screen is reported but does not fail the run.
  ASSERT_EQ(game.Play("1.5 right-click 540 1200\n", {"--screenshot-dir", shots.path().string()}),
            0);
  EXPECT_NE(game.output().find("Screenshot not written: a headless run has no screen"),
            std::string::npos)
      << game.output();
  EXPECT_TRUE(std::filesystem::is_empty(shots.path()));
}

}  // namespace
