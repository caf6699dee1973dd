#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/WindowModule.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

using app::kWindowModuleFile;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The libraries that only the window needs: the module itself, SDL with its font and image
// libraries, and the sound and display servers' client libraries SDL brings in.
const std::vector<std::string> kWindowLibraries = {
    kWindowModuleFile, "libSDL2-2.0.so", "libSDL2_ttf", "libSDL2_image",
    "libasound",       "libpulse",       "libX11",      "libwayland-client"};

// What the game has mapped once its game scene is playing (it says "interactable" then).
std::string MapsWhilePlaying(const std::vector<std::string>& arguments, const TempFolder& data) {
  ChildProcess game(CF_BINARY, arguments, {{"SDL_VIDEODRIVER", "offscreen"}}, data / "run.out");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ReadAll(data / "analytics.jsonl").find("\"interactable\"") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::string maps = ReadAll("/proc/" + std::to_string(game.pid()) + "/maps");
  game.Kill(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << ReadAll(data / "run.out");
  return maps;
}

TEST(WindowModuleRun, AHeadlessRunMapsNoneOfTheWindowsLibraries) {
  TempFolder data;
  std::string maps = MapsWhilePlaying({"--headless", "--data-dir", data.path().string()}, data);
  ASSERT_NE(maps.find("libsqlite3"), std::string::npos) << "the maps were read: " << maps;
  for (const std::string& library : kWindowLibraries) {
    EXPECT_EQ(maps.find(library), std::string::npos) << library;
  }
}

// The same reading of the maps sees the window's libraries when there is a window, and the
// window plays through the module.
TEST(WindowModuleRun, AWindowRunPlaysThroughTheModule) {
  TempFolder data;
  std::string maps = MapsWhilePlaying({"--data-dir", data.path().string()}, data);
  EXPECT_NE(maps.find(kWindowModuleFile), std::string::npos) << maps;
  EXPECT_NE(maps.find("libSDL2-2.0.so"), std::string::npos) << maps;
}

// A copy of the game in a folder of its own, with whatever the case puts beside it.
class GameCopy {
 public:
  GameCopy() { std::filesystem::copy_file(CF_BINARY, binary()); }
  std::filesystem::path binary() const { return folder_ / "candy-factory"; }
  std::filesystem::path module() const { return folder_ / kWindowModuleFile; }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
};

TEST(WindowModuleRun, AModuleThatIsMissingOrDoesNotFitStopsTheWindowWithItsName) {
  const std::filesystem::path builtModules = std::filesystem::path(CF_BINARY).parent_path();
  struct Case {
    const char* name;
    // Puts the case's module (or none) beside the copy.
    void (*place)(const std::filesystem::path& module);
    std::map<std::string, std::string> environment;
    // Where the game starts; empty: its own folder.
    std::filesystem::path workingFolder;
    std::string said;
  };
  const Case cases[] = {
      {"none", [](const std::filesystem::path&) {}, {}, {}, "is missing"},
      // The game's own folder is the only one looked in, whatever the library path or the
      // current folder hold.
      {"none beside, one on the library path",
       [](const std::filesystem::path&) {},
       {{"LD_LIBRARY_PATH", builtModules.string()}},
       {},
       "is missing"},
      {"none beside, one in the current folder",
       [](const std::filesystem::path&) {},
       {},
       builtModules,
       "is missing"},
      {"not a library",
       [](const std::filesystem::path& module) { std::ofstream(module) << "not a library\n"; },
       {},
       {},
       "cannot be loaded"},
      {"another version",
       [](const std::filesystem::path& module) {
         std::filesystem::copy_file(CF_OTHER_VERSION_MODULE, module);
       },
       {},
       {},
       "is version " + std::to_string(app::kWindowModuleVersion + 1) +
           ", this game needs version " + std::to_string(app::kWindowModuleVersion)},
  };
  for (const Case& c : cases) {
    GameCopy game;
    c.place(game.module());
    std::map<std::string, std::string> environment = c.environment;
    environment["SDL_VIDEODRIVER"] = "offscreen";
    const std::filesystem::path data = game.folder() / "data";
    const std::filesystem::path start =
        c.workingFolder.empty() ? game.folder().path() : c.workingFolder;
    int exitCode =
        ChildProcess::Run("/bin/sh",
                          {"-c", "cd \"$0\" && exec \"$@\"", start.string(), game.binary().string(),
                           "--data-dir", data.string(), "--seconds", "1"},
                          environment, game.folder() / "run.out");
    EXPECT_EQ(exitCode, 1) << c.name;
    std::string said = ReadAll(game.folder() / "run.out");
    EXPECT_NE(said.find(game.module().string() + " " + c.said), std::string::npos)
        << c.name << ": " << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << c.name << ": " << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.name << ": one line: " << said;
    EXPECT_FALSE(std::filesystem::exists(data)) << c.name;
  }
}

// Without the module a copy of the game still plays headless: nothing but the window needs it.
TEST(WindowModuleRun, AHeadlessRunNeedsNoModule) {
  GameCopy game;
  const std::filesystem::path data = game.folder() / "data";
  int exitCode = ChildProcess::Run(game.binary(),
                                   {"--headless", "--data-dir", data.string(), "--seconds", "1"},
                                   {}, game.folder() / "run.out");
  EXPECT_EQ(exitCode, 0) << ReadAll(game.folder() / "run.out");
  EXPECT_TRUE(std::filesystem::exists(data / "save.sqlite"));
}

}  // namespace
