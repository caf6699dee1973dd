/*
 * Starts the built game as a child process with a window on SDL's offscreen driver and checks what
 * it leaves in a temporary folder. Screenshots are decoded with stb_image and reduced to a size
 * and a count of colours, so no reference picture is needed. The other tests look at the exit
 * code, the printed message and the save. They cover refused arguments, a missing display and a
 * termination signal during play.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/SaveFile.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

// A window on SDL's screenless driver, whatever display the machine running the tests has.
std::map<std::string, std::string> OffscreenEnvironment() {
  // The language is fixed so that a run does not depend on the machine's locale. LANGUAGE and
  // LC_ALL are set too, because they take precedence over LANG.
  return {
      {"SDL_VIDEODRIVER", "offscreen"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}};
}

// A file that does not exist yet reads as empty text, which lets a test poll the log before the
// game has created it.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many different colours the picture holds, and of how many pixels; zero pixels when the
// file is no picture.
struct PictureSummary {
  int width = 0;
  int height = 0;
  int pixels = 0;
  std::size_t colours = 0;
};

PictureSummary Summarize(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 3 asks for red, green and blue whatever the file holds, so pixel i starts at byte 3
  // * i.
  unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
  if (data == nullptr) return {};
  std::set<int> colours;
  for (int i = 0; i < width * height; ++i) {
    // Packs the three bytes into one number, so that equal colours are equal keys: 255, 128, 0
    // becomes 16744448.
    colours.insert(data[3 * i] << 16 | data[3 * i + 1] << 8 | data[3 * i + 2]);
  }
  stbi_image_free(data);
  return {width, height, width * height, colours.size()};
}

TEST(WindowRun, CapturesThePlayedScreenToAPngAndSaves) {
  TempFolder data;
  // The test does not create the shots folder, so the capture has to.
  std::filesystem::path shot = data / "shots" / "out.png";
  int exitCode = ChildProcess::Run(
      CF_BINARY, {"--data-dir", data.path().string(), "--seconds", "3", "--capture", shot.string()},
      OffscreenEnvironment(), data / "run.out");
  ASSERT_EQ(exitCode, 0) << ReadAll(data / "run.out");
  PictureSummary picture = Summarize(shot);
  // The bound is 20000 pixels, far below the 438750 of a 450 by 975 window, so it only rules out a
  // missing or tiny picture.
  EXPECT_GT(picture.pixels, 100 * 200) << "a portrait window's worth";
  EXPECT_GT(picture.colours, 8u) << "not one flat colour";
  auto save = testing_support::ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(save->at("SessionNumber").text, "1");
}

// The offscreen display is small; a picture is still taken at the game's own size.
TEST(WindowRun, CapturesAtTheWindowSizeWhateverTheDisplay) {
  struct Case {
    std::vector<std::string> sizeArguments;
    int width;
    int height;
  };
  // Without a size argument the window is 450 by 975. The second size has the same proportions.
  const Case cases[] = {{{}, 450, 975}, {{"--window-size", "300x650"}, 300, 650}};
  for (const Case& c : cases) {
    TempFolder data;
    std::filesystem::path shot = data / "out.png";
    // No running time is given, so the game has to end by itself once the picture is taken.
    std::vector<std::string> arguments{"--data-dir", data.path().string(), "--capture",
                                       shot.string()};
    arguments.insert(arguments.end(), c.sizeArguments.begin(), c.sizeArguments.end());
    int exitCode = ChildProcess::Run(CF_BINARY, arguments, OffscreenEnvironment(), data / "run.out");
    ASSERT_EQ(exitCode, 0) << ReadAll(data / "run.out");
    PictureSummary picture = Summarize(shot);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
  }
}

TEST(WindowRun, RefusesAWindowSizeItCannotRead) {
  // Covers a missing half, a third number, a word, and 10x975, which is well formed but still
  // refused.
  for (const char* size : {"450", "450x", "x975", "10x975", "450x975x2", "wide"}) {
    TempFolder data;
    int exitCode = ChildProcess::Run(
        CF_BINARY, {"--data-dir", data.path().string(), "--seconds", "0", "--window-size", size},
        OffscreenEnvironment(), data / "run.out");
    EXPECT_EQ(exitCode, 2) << size;
    EXPECT_NE(ReadAll(data / "run.out").find("--window-size"), std::string::npos) << size;
  }
}

TEST(WindowRun, WithoutADisplayNamesTheHeadlessRunAndTouchesNothing) {
  TempFolder scratch;
  // A folder inside the scratch folder that the test leaves uncreated, so its absence at the end
  // shows that the game wrote no data. The output goes beside it for the same reason.
  std::filesystem::path data = scratch / "data";
  int exitCode = ChildProcess::Run(
      CF_BINARY, {"--data-dir", data.string(), "--seconds", "1"},
      {{"SDL_VIDEODRIVER", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, scratch / "run.out");
  EXPECT_EQ(exitCode, 1);
  std::string said = ReadAll(scratch / "run.out");
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  // The first newline is also the last character, so the message is a single finished line.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(WindowRun, SavesWhenTerminatedWhilePlaying) {
  TempFolder data;
  ChildProcess game(CF_BINARY, {"--data-dir", data.path().string()}, OffscreenEnvironment(),
                    data / "run.out");
  // The game scene is playing once the interactable notice is logged; a loaded machine can
  // take a while to get there under the sanitizers.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Also ends at the deadline, so a game that never gets this far cannot hang the test here.
  while (ReadAll(data / "analytics.jsonl").find("\"interactable\"") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  game.Kill(SIGTERM);
  // Exit code 0 shows that the game handled the signal and shut down itself; no running time was
  // given, so nothing else was set to end it.
  ASSERT_EQ(game.Wait(), 0) << ReadAll(data / "run.out");
  auto save = testing_support::ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(save->at("SessionNumber").text, "1");
}

}  // namespace
