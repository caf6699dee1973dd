#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameApp.h"

namespace {

void RequestQuit(int) {
  app::GameApp::quitRequested = true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{
      "Candy factory: an idle merge game. Run spinners beside a candy line, sell boxes, "
      "buy upgrades."};
  cli.set_version_flag("--version", std::string("candy-factory ") + CF_VERSION);
  app::AppOptions options;
  options.dataDir = app::DefaultDataDir();
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of the save (save.sqlite), the log and the analytics log")
      ->capture_default_str();
  cli.add_option("--remote-config", options.remoteConfig,
                 "Remote configuration JSON file (default: remote-config.json in the data "
                 "folder)");
  cli.add_flag("--headless", options.headless,
               "Run without a window: fixed 1/60 s frames as fast as possible, with a clock "
               "that moves with the frames");
  double seconds = 0.0;
  auto* secondsOption =
      cli.add_option("--seconds", seconds, "Game seconds to play, then save and quit")
          ->check(CLI::Range(0.0, 1e7));
  auto* captureOption = cli.add_option("--capture", options.capture,
                                       "Write a PNG of the screen after --seconds of play (or "
                                       "of the first frame), then save and quit");
  std::string windowSize;
  auto* windowSizeOption =
      cli.add_option("--window-size", windowSize, "The window's size in points, WxH (450x975)");
  cli.add_option("--screenshot-dir", options.screenshotDir,
                 "Folder where the developer screenshot key writes its pictures");
  CLI11_PARSE(cli, argc, argv);
  if (*captureOption && options.headless) {
    std::cerr << "--capture needs the window; without a display set SDL_VIDEODRIVER=offscreen\n";
    return 1;
  }
  if (*secondsOption) options.seconds = seconds;
  if (*windowSizeOption &&
      !app::ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
    std::cerr << "--window-size: expected WxH with each side 64 to 8192, got " << windowSize
              << '\n';
    return 1;
  }

  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  return app::GameApp(std::move(options)).Run();
}
