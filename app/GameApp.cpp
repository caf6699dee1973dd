#include "app/GameApp.h"

#include <cstdlib>
#include <iostream>

#include "app/ExitStatus.h"
#include "app/HapticsJournal.h"
#include "app/ScriptFile.h"
#include "app/WindowModuleLoader.h"
#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/StreamLog.h"
#include "engine/services/SystemClock.h"
#include "engine/services/VirtualClock.h"
#include "engine/store/SqliteStoreFile.h"

namespace app {
namespace {

// Headless runs step fixed frames of the desktop's target rate.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The engine knows no product: the lock and its message are the game's.
const engine::DataFolderLock::Owner kLockOwner{"candy-factory.lock", "candy factory"};

const char* Getenv(const char* name) {
  return std::getenv(name);
}

}  // namespace

std::atomic<bool> GameApp::quitRequested{false};

int GameApp::Run() {
  // A script that does not parse stops the run before anything is played or opened.
  if (!LoadScript()) return kExitBadInput;
  // Without a display the run stops before it touches the data folder.
  std::unique_ptr<GameWindow> window;
  if (!options_.headless) {
    window = OpenWindow();
    if (!window) return kExitCannotRun;
  }
  if (!OpenDataFolder()) return kExitCannotRun;
  if (!StartEngine()) return kExitSaveNotOpened;
  int played = window ? RunWindow(*window) : RunHeadless();
  // A lost save outweighs every other outcome of the run.
  return SaveAndClose() ? PlayedStatus(played) : kExitSaveFailed;
}

bool GameApp::LoadScript() {
  if (!options_.script) return true;
  std::string error;
  auto actions = ScriptFile::Load(*options_.script, error);
  if (!actions) {
    std::cerr << "candy-factory: " << error << '\n';
    return false;
  }
  std::string file = options_.script->string();
  script_ = std::make_unique<engine::InputInjector>(
      std::move(*actions), [file](int line, const std::string& problem) {
        std::cerr << "candy-factory: " << file << " line " << line << ": " << problem << '\n';
      });
  return true;
}

bool GameApp::OpenDataFolder() {
  std::error_code error;
  std::filesystem::create_directories(options_.dataDir, error);
  if (error) {
    std::cerr << "Cannot create the data folder " << options_.dataDir << ": " << error.message()
              << '\n';
    return false;
  }
  std::string lockError;
  lock_ = engine::DataFolderLock::Acquire(options_.dataDir, kLockOwner, lockError);
  if (!lock_) {
    std::cerr << lockError << '\n';
    return false;
  }
  return true;
}

bool GameApp::StartEngine() {
  engine::Services services;
  services.log = std::make_unique<engine::StreamLog>(options_.dataDir / "candy-factory.log");
  const std::filesystem::path savePath = options_.dataDir / "save.sqlite";
  auto saveFile = engine::SqliteStoreFile::Open(savePath, *services.log);
  if (!saveFile) {
    // Playing on from memory would lose the session, and a fresh start would be played over
    // the player's progress.
    std::cerr << "candy-factory: the game does not start, so that nothing is played over or "
                 "lost; make "
              << savePath << " a writable save (or move it away), then start again\n";
    return false;
  }
  if (options_.headless) {
    // A headless run's time moves with its frames, not with the wall clock.
    services.clock = std::make_unique<engine::VirtualClock>(
        options_.startTime.value_or(engine::SystemClock().Now()));
  } else {
    services.clock = std::make_unique<engine::SystemClock>();
  }
  services.store = std::make_unique<engine::Store>(std::move(saveFile), *services.log);
  if (options_.seed) services.random = std::make_unique<engine::RandomSource>(*options_.seed);
  services.device = std::make_unique<engine::Device>(engine::Device::FromEnvironment(Getenv));
  if (options_.screenshotDir) services.device->SetScreenshotFolder(*options_.screenshotDir);
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  services.culture = std::make_unique<engine::Culture>(
      engine::Culture::FromLocaleName(engine::Culture::LocaleNameFromEnvironment(Getenv)));
  services.haptics = std::make_unique<HapticsJournal>(options_.dataDir / "haptics.log");
  services.analytics = std::make_unique<engine::JsonLinesAnalytics>(
      options_.dataDir / "analytics.jsonl", *services.log);
  services.remoteConfig = std::make_unique<engine::RemoteConfig>(
      options_.remoteConfig.empty() ? options_.dataDir / "remote-config.json"
                                    : options_.remoteConfig,
      *services.log);
  engine_ = std::make_unique<engine::Engine>(std::move(services));
  content::RegisterScenes(engine_->scenes());
  engine_->scenes().LoadNow(content::kLoadingSceneIndex);
  return true;
}

std::unique_ptr<GameWindow> GameApp::OpenWindow() const {
  std::string error;
  std::unique_ptr<GameWindow> window;
  if (const WindowModuleTable* module = WindowModuleLoader::Load(error)) {
    window = module->open(options_, error);
  }
  if (!window) {
    std::cerr << "candy-factory: cannot open a window: " << error
              << "; to play without one, run with --headless\n";
  }
  return window;
}

int GameApp::RunHeadless() {
  // Without a length the run goes on until it is interrupted, or until its script has played.
  long long frames = options_.seconds ? static_cast<long long>(*options_.seconds * 60.0 + 0.5) : -1;
  for (long long frame = 0; frame != frames && !quitRequested; ++frame) {
    if (script_) script_->Feed(*engine_, engine_->time().time + kHeadlessFrame, true);
    engine_->Step(kHeadlessFrame);
    RefuseScreenCaptures();
    if (script_ && !options_.seconds && script_->Finished()) break;
  }
  return kExitOk;
}

void GameApp::RefuseScreenCaptures() {
  for (const auto& file : engine_->services().device->TakeScreenCaptureRequests()) {
    engine_->services().log->Error("Screenshot not written: a headless run has no screen (" +
                                   file.string() + ")");
  }
}

int GameApp::RunWindow(GameWindow& window) {
  return window.Run(*engine_, quitRequested, script_.get());
}

int GameApp::PlayedStatus(int status) const {
  if (status == kExitOk && script_ && script_->problemCount() > 0) return kExitScriptProblems;
  return status;
}

bool GameApp::SaveAndClose() {
  // The scene ends first: its destroy calls finish what is still under way (a merge that is
  // still moving stores its result), and the save then holds it.
  engine_->scenes().Unload();
  if (engine_->services().store->Save()) return true;
  std::cerr << "candy-factory: the last save failed; the progress since the last good save is "
               "lost (the log says why)\n";
  return false;
}

}  // namespace app
