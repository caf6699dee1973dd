#pragma once

#include <memory>

#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameTime.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Advertising.h"
#include "engine/services/Analytics.h"
#include "engine/services/Clock.h"
#include "engine/services/DebugScreen.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/RandomSource.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServicesStartup.h"
#include "engine/store/Store.h"
#include "engine/text/Culture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// The platform services the game calls. Whatever is left empty gets a default: a log to
// standard error, the system clock, a seeded random source, a memory store, a desktop device,
// services that start on the first frame, a localization without locales, no input, haptics
// that play nothing, analytics that drop every event and audio that only queues its sounds.
struct Services {
  std::unique_ptr<Log> log;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<RandomSource> random;
  std::unique_ptr<Store> store;
  std::unique_ptr<Device> device;
  std::unique_ptr<ServicesStartup> startup;
  std::unique_ptr<Localization> localization;
  std::unique_ptr<Input> input;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<AudioService> audio;
  std::unique_ptr<RemoteConfig> remoteConfig;  // default: no remote items
  std::unique_ptr<Advertising> ads;            // default: the simulated overlays
  std::unique_ptr<Culture> culture;  // number text of the player's locale; default invariant
  std::unique_ptr<DebugScreen> debugScreen;  // default: every registered page
};

// Owns the services, the scenes and the frame loop. The newest engine is the current one, which
// game code reaches through the free functions below; a test makes its own.
class Engine {
 public:
  explicit Engine(Services services = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  Services& services() { return services_; }
  const FrameTime& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  SceneManager& scenes() { return scenes_; }
  EventSystem& eventSystem() { return eventSystem_; }

  // Runs one frame of `deltaTime` seconds after the backend has read the input: services,
  // interface events, the component pass, routines, tweens, then the end of the frame
  // (destroys, the store's flush, a pending scene load).
  void Step(float deltaTime);

 private:
  void FillDefaults();

  Services services_;
  FrameTime time_;
  RoutineScheduler routines_{time_};
  TweenManager tweens_;
  EventSystem eventSystem_;
  SceneManager scenes_{*this};
  Engine* previous_;
};

// Shortcuts to the current engine's parts.
Log& GetLog();
Clock& GetClock();
RandomSource& GetRandom();
Store& GetStore();
Device& GetDevice();
ServicesStartup& GetServicesStartup();
Localization& GetLocalization();
const FrameTime& GetTime();
SceneManager& GetScenes();
// The loaded scene; only valid while one is loaded.
Scene& GetScene();
TweenManager& GetTweens();
Input& GetInput();
Haptics& GetHaptics();
Analytics& GetAnalytics();
AudioService& GetAudio();
RemoteConfig& GetRemoteConfig();
Advertising& GetAds();
// The culture of the number text that the player reads ("F1", "F2").
const Culture& GetCulture();
EventSystem& GetEventSystem();
DebugScreen& GetDebugScreen();

}  // namespace engine
