#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace app {

struct AppOptions {
  std::filesystem::path dataDir;
  // The remote configuration file; empty means remote-config.json in the data folder.
  std::filesystem::path remoteConfig;
  bool headless = false;
  // Game seconds to play before quitting; none plays until the window closes.
  std::optional<double> seconds;
  // A PNG of the screen written after `seconds` of play (or of the first frame), then quit.
  std::optional<std::filesystem::path> capture;
  // The window's size in points; a capture is always taken at this size, whatever the display.
  int windowWidth = 450;
  int windowHeight = 975;
  // Where the developer screenshot key writes; none by default.
  std::optional<std::filesystem::path> screenshotDir;
  // Actions played as a player would, one a line (docs/scripting.md).
  std::optional<std::filesystem::path> script;
  // The random source's seed; none draws one.
  std::optional<std::uint32_t> seed;
  // Where a headless run's clock starts; none starts it at the system's now.
  std::optional<engine::DateTime> startTime;
};

// Reads "WxH" (each side 64 to 8192 points); false leaves the sizes alone.
bool ParseWindowSize(const std::string& text, int& width, int& height);

// $XDG_DATA_HOME/candy-factory, else ~/.local/share/candy-factory.
std::filesystem::path DefaultDataDir();

}  // namespace app
