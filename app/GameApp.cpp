#include "app/GameApp.h"

#include <cstdlib>
#include <iostream>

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

const char* Getenv(const char* name) {
  return std::getenv(name);
}

}  // namespace

std::atomic<bool> GameApp::quitRequested{false};

int GameApp::Run() {
  // Without a display the run stops before it touches the data folder.
  std::unique_ptr<WindowRunner> window;
  if (!options_.headless) {
    window = std::make_unique<WindowRunner>(options_);
    if (!window->Open()) return 1;
  }
  if (!OpenDataFolder()) return 1;
  StartEngine();
  return window ? RunWindow(*window) : RunHeadless();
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
  lock_ = engine::DataFolderLock::Acquire(options_.dataDir, lockError);
  if (!lock_) {
    std::cerr << lockError << '\n';
    return false;
  }
  return true;
}

void GameApp::StartEngine() {
  engine::Services services;
  services.log = std::make_unique<engine::StreamLog>(options_.dataDir / "candy-factory.log");
  if (options_.headless) {
    // A headless run's time moves with its frames, not with the wall clock.
    services.clock = std::make_unique<engine::VirtualClock>(engine::SystemClock().Now());
  } else {
    services.clock = std::make_unique<engine::SystemClock>();
  }
  services.store = std::make_unique<engine::Store>(
      engine::SqliteStoreFile::Open(options_.dataDir / "save.sqlite", *services.log),
      *services.log);
  services.device = std::make_unique<engine::Device>(engine::Device::FromEnvironment(Getenv));
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  services.culture = std::make_unique<engine::Culture>(
      engine::Culture::FromLocaleName(engine::Culture::LocaleNameFromEnvironment(Getenv)));
  services.analytics = std::make_unique<engine::JsonLinesAnalytics>(
      options_.dataDir / "analytics.jsonl", *services.log);
  services.remoteConfig = std::make_unique<engine::RemoteConfig>(
      options_.remoteConfig.empty() ? options_.dataDir / "remote-config.json"
                                    : options_.remoteConfig,
      *services.log);
  engine_ = std::make_unique<engine::Engine>(std::move(services));
  content::RegisterScenes(engine_->scenes());
  engine_->scenes().LoadNow(content::kLoadingSceneIndex);
}

int GameApp::RunHeadless() {
  // Without a length the run goes on until it is interrupted.
  long long frames = options_.seconds ? static_cast<long long>(*options_.seconds * 60.0 + 0.5) : -1;
  for (long long frame = 0; frame != frames && !quitRequested; ++frame) {
    engine_->Step(kHeadlessFrame);
  }
  SaveAndClose();
  return 0;
}

int GameApp::RunWindow(WindowRunner& window) {
  int exitCode = window.Run(*engine_, quitRequested);
  SaveAndClose();
  return exitCode;
}

void GameApp::SaveAndClose() {
  // The scene ends first: its destroy calls finish what is still under way (a merge that is
  // still moving stores its result), and the save then holds it.
  engine_->scenes().Unload();
  engine_->services().store->Save();
}

}  // namespace app
