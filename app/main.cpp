/*
 * Turns the command line into an AppOptions, refuses combinations that cannot run, and hands the
 * result to GameApp, whose Run supplies the exit status. CLI11 writes some values straight into
 * the struct; those that need more checking, or must stay unset when not given, land in locals and
 * are copied over after parsing. Each failed check prints its reason to stderr and returns before
 * any GameApp is made.
 */
#include <csignal>
#include <cstdint>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/ExitStatus.h"
#include "app/GameApp.h"
#include "app/OptionChecks.h"
#include "app/StartTime.h"

namespace {

// Runs in signal context, where very little may be done, so it only raises a flag and leaves the
// stopping to code that polls it.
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
  // Has to be set before the option is added: capture_default_str copies the value at that moment
  // into the help text.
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
  // NaN is neither below 0 nor above 1e7, so a range comparison alone would let it through; hence
  // the Finite check beside it.
  auto* secondsOption =
      cli.add_option("--seconds", seconds, "Game seconds to play, then save and quit")
          ->check(app::OptionChecks::Finite() & CLI::Range(0.0, 1e7));
  auto* captureOption = cli.add_option("--capture", options.capture,
                                       "Write a PNG of the screen after --seconds of play (or "
                                       "of the first frame), then save and quit")
                           ->check(app::OptionChecks::InWritableFolder());
  std::string windowSize;
  auto* windowSizeOption =
      cli.add_option("--window-size", windowSize, "The window's size in points, WxH (450x975)");
  cli.add_option("--screenshot-dir", options.screenshotDir,
                 "Folder where the developer screenshot key writes its pictures");
  cli.add_option("--script", options.script,
                 "Play the actions of this file as a player would, one a line (see "
                 "docs/scripting.md); exits 2 if a line does not parse, 3 if an action found "
                 "nothing to act on");
  std::uint32_t seed = 0;
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source, for runs that "
                                                    "repeat exactly");
  std::string startTime;
  auto* startTimeOption = cli.add_option(
      "--start-time", startTime,
      "Local date-time YYYY-MM-DDTHH:MM:SS where a headless run's clock starts");
  cli.footer(
      "Example: play a scripted session headless, then come back a day later:\n"
      "  candy-factory --headless --seed 7 --start-time 2026-03-01T09:00:00 \\\n"
      "      --script first-session.txt --seconds 30\n"
      "  candy-factory --headless --seed 7 --start-time 2026-03-02T09:00:00 --seconds 5\n"
      "A script line is \"<time> <action> <arguments>\", e.g. \"1.0 click AddSpinnerButton\" or\n"
      "\"+0.5 tap 540 1200\"; docs/scripting.md lists the actions and the names to press.\n"
      "Exit statuses: 0 played and saved, 1 could not run, 2 bad command line or script,\n"
      "3 a scripted action found nothing to act on (the game still saved), 4 the last save\n"
      "failed, 5 the save cannot be opened for writing (nothing was played).");
  // Looks at the raw arguments, so it has to come before CLI11 consumes them.
  if (auto empty = app::OptionChecks::EmptyValue(argc, argv)) {
    std::cerr << *empty << " needs a value after the '='\n";
    return app::kExitBadInput;
  }
  // cli.exit prints the help, version or error text and returns CLI11's own code; folding nonzero
  // codes into one keeps those numbers from reaching the shell.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end here too, with status 0.
    return cli.exit(error) == 0 ? app::kExitOk : app::kExitBadInput;
  }
  if (*captureOption && options.headless) {
    std::cerr << "--capture needs the window; without a display set SDL_VIDEODRIVER=offscreen\n";
    return app::kExitCannotRun;
  }
  // Copied only when given: a set length of 0.0 would make the window loop stop after its first
  // frame.
  if (*secondsOption) options.seconds = seconds;
  // The option is tested first, so without it the empty string is not parsed and the default sides
  // stay.
  if (*windowSizeOption &&
      !app::ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
    std::cerr << "--window-size: expected WxH with each side 64 to 8192, got " << windowSize
              << '\n';
    return app::kExitBadInput;
  }
  // Asks whether the option was given, not whether the value is nonzero, so a typed --seed 0 still
  // counts.
  if (*seedOption) options.seed = seed;
  if (*startTimeOption) {
    if (!options.headless) {
      std::cerr << "--start-time needs --headless: the window plays in real time\n";
      return app::kExitBadInput;
    }
    options.startTime = app::ParseStartTime(startTime);
    if (!options.startTime) {
      std::cerr << "--start-time: expected a local date-time YYYY-MM-DDTHH:MM:SS, not \""
                << startTime << "\"\n";
      return app::kExitBadInput;
    }
  }

  // Installed only after the options are accepted; until here the signals keep their default
  // action.
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  return app::GameApp(std::move(options)).Run();
}
