#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "engine/input/InputInjector.h"

// The window lives in a module of its own, candy-factory-window.so beside the binary, so that a
// headless run never maps SDL, its font and image libraries or ImGui. The module links none of
// engine/, game/ or content/: the binary exports its symbols and the module uses them, so there
// is one engine with one set of services, seen from both sides.
//
// This header is the whole interface between the two. Raise kWindowModuleVersion whenever it
// changes, or a type it passes (AppOptions, Engine, InputInjector) changes shape.

namespace app {

inline constexpr int kWindowModuleVersion = 1;
inline constexpr char kWindowModuleFile[] = "candy-factory-window.so";
inline constexpr char kWindowModuleEntry[] = "candy_factory_window_module";

// A window the module opened; the game plays in it in real time.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // Plays until the window is closed, a quit is requested, or --seconds of game time have
  // passed; with --capture the last frame is written to its file. A script, when there is one,
  // plays on top of the window's own input. Returns the exit code.
  virtual int Run(engine::Engine& engine, const std::atomic<bool>& quitRequested,
                  engine::InputInjector* script) = 0;
};

// What the module's entry point hands out. `version` is first and stays first, so that a module
// of any version can say which one it is before anything else is read.
struct WindowModuleTable {
  int version;
  // Empty, with the reason in `error`, when there is no display or no font.
  std::unique_ptr<GameWindow> (*open)(const AppOptions& options, std::string& error);
};

}  // namespace app

// The module's one entry point, looked up by the name kWindowModuleEntry.
extern "C" const app::WindowModuleTable* candy_factory_window_module();
