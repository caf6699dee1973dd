#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/WindowModule.h"
#include "engine/Engine.h"
#include "engine/input/InputInjector.h"
#include "engine/store/DataFolderLock.h"

namespace app {

// Sets up the engine on a data folder, runs the game and saves on the way out.
class GameApp {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}

  // Returns the process exit code.
  int Run();

  // Set from a signal handler: the loop saves and stops at the end of the frame.
  static std::atomic<bool> quitRequested;

 private:
  bool LoadScript();
  bool OpenDataFolder();
  // False when the save cannot be opened for writing: the game does not start then.
  bool StartEngine();
  // Empty, after saying why in one line that names --headless, when no window opens.
  std::unique_ptr<GameWindow> OpenWindow() const;
  int RunHeadless();
  // Headless there is no screen: a capture the game asks for is reported as not written.
  void RefuseScreenCaptures();
  int RunWindow(GameWindow& window);
  // False when the last save failed.
  bool SaveAndClose();
  // The exit status of a run that saved: problems of the script make it 3.
  int PlayedStatus(int status) const;

  AppOptions options_;
  std::optional<engine::DataFolderLock> lock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::InputInjector> script_;
};

}  // namespace app
