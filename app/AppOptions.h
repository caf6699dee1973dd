#pragma once

#include <filesystem>
#include <optional>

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
  // Where the developer screenshot key writes; none by default.
  std::optional<std::filesystem::path> screenshotDir;
};

// $XDG_DATA_HOME/candy-factory, else ~/.local/share/candy-factory.
std::filesystem::path DefaultDataDir();

}  // namespace app
