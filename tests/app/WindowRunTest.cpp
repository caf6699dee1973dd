#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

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
  return {
      {"SDL_VIDEODRIVER", "offscreen"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}};
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many different colours the picture holds, and of how many pixels; zero pixels when the
// file is no picture.
struct PictureSummary {
  int pixels = 0;
  std::size_t colours = 0;
};

PictureSummary Summarize(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &width, &height, &channels, 3);
  if (data == nullptr) return {};
  std::set<int> colours;
  for (int i = 0; i < width * height; ++i) {
    colours.insert(data[3 * i] << 16 | data[3 * i + 1] << 8 | data[3 * i + 2]);
  }
  stbi_image_free(data);
  return {width * height, colours.size()};
}

TEST(WindowRun, CapturesThePlayedScreenToAPngAndSaves) {
  TempFolder data;
  std::filesystem::path shot = data / "shots" / "out.png";
  int exitCode = ChildProcess::Run(
      CF_BINARY, {"--data-dir", data.path().string(), "--seconds", "3", "--capture", shot.string()},
      OffscreenEnvironment(), data / "run.out");
  ASSERT_EQ(exitCode, 0) << ReadAll(data / "run.out");
  PictureSummary picture = Summarize(shot);
  EXPECT_GT(picture.pixels, 100 * 200) << "a portrait window's worth";
  EXPECT_GT(picture.colours, 8u) << "not one flat colour";
  auto save = testing_support::ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(save->at("SessionNumber").text, "1");
}

TEST(WindowRun, WithoutADisplayNamesTheHeadlessRunAndTouchesNothing) {
  TempFolder scratch;
  std::filesystem::path data = scratch / "data";
  int exitCode = ChildProcess::Run(
      CF_BINARY, {"--data-dir", data.string(), "--seconds", "1"},
      {{"SDL_VIDEODRIVER", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, scratch / "run.out");
  EXPECT_EQ(exitCode, 1);
  std::string said = ReadAll(scratch / "run.out");
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(WindowRun, SavesWhenTerminatedWhilePlaying) {
  TempFolder data;
  ChildProcess game(CF_BINARY, {"--data-dir", data.path().string()}, OffscreenEnvironment(),
                    data / "run.out");
  // Long enough for the loading scene to store its first values.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  game.Kill(SIGTERM);
  ASSERT_EQ(game.Wait(), 0) << ReadAll(data / "run.out");
  auto save = testing_support::ReadSaveFile(data / "save.sqlite");
  ASSERT_TRUE(save.has_value());
  EXPECT_EQ(save->at("SessionNumber").text, "1");
}

}  // namespace
