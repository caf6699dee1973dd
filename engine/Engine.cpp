/*
 * Runs the game one frame at a time and gives the rest of the code a way to reach the running
 * engine's parts. Constructing an engine fills its empty service slots and makes it current;
 * destroying it hands that role back to the engine before it. The free functions at the end look
 * up the current engine on each call, so they throw when there is none.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/physics/PhysicsStep.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/services/StreamLog.h"
#include "engine/services/SystemClock.h"

namespace engine {
namespace {

// Not owned. Each engine remembers the one it replaced in previous_, so nested engines form a
// stack and must be destroyed newest first.
Engine* current = nullptr;

}  // namespace

// previous_ has to be read before the body overwrites current. While the defaults are being built,
// the earlier engine is still the current one.
Engine::Engine(Services services) : services_(std::move(services)), previous_(current) {
  FillDefaults();
  current = this;
}

Engine::~Engine() {
  // The scene's destroy calls may still reach the engine's parts.
  current = this;
  // Unloaded by hand while every member is still alive; the members themselves are destroyed only
  // after this body ends.
  scenes_.Unload();
  current = previous_;
}

Engine& Engine::Current() {
  if (current == nullptr) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() {
  return current != nullptr;
}

// Fills only the empty slots, so a service passed in is kept. Step and the shortcuts dereference
// the slots without a check, so a new service needs its default here.
void Engine::FillDefaults() {
  if (!services_.log) services_.log = std::make_unique<StreamLog>();
  if (!services_.clock) services_.clock = std::make_unique<SystemClock>();
  if (!services_.random) services_.random = std::make_unique<RandomSource>();
  if (!services_.store) services_.store = std::make_unique<Store>();
  if (!services_.device) services_.device = std::make_unique<Device>();
  if (!services_.startup) services_.startup = std::make_unique<ServicesStartup>();
  if (!services_.localization) {
    services_.localization = std::make_unique<Localization>(std::vector<LocaleTables>{});
  }
  if (!services_.input) services_.input = std::make_unique<Input>();
  if (!services_.haptics) services_.haptics = std::make_unique<Haptics>();
  if (!services_.analytics) services_.analytics = std::make_unique<Analytics>();
  if (!services_.audio) services_.audio = std::make_unique<AudioService>();
  if (!services_.remoteConfig) services_.remoteConfig = std::make_unique<RemoteConfig>();
  if (!services_.ads) services_.ads = std::make_unique<SimulatedAdvertising>();
  if (!services_.culture) services_.culture = std::make_unique<Culture>(Culture::Invariant());
  if (!services_.debugScreen) services_.debugScreen = std::make_unique<DebugScreen>();
}

// Makes this engine current for the frame and then restores the outer one, so an older engine can
// be stepped while a newer one exists.
void Engine::Step(float deltaTime) {
  Engine* outer = current;
  current = this;
  time_.deltaTime = deltaTime;
  time_.time += deltaTime;
  ++time_.frameCount;
  services_.clock->Advance(deltaTime);
  services_.startup->Pump();
  services_.localization->Pump();
  services_.ads->Update(deltaTime);
  // The active scene is asked for again before each pass, since the game code just run may have
  // changed it. Without a scene, services, routines and tweens still advance.
  if (Scene* scene = scenes_.active()) eventSystem_.Dispatch(*scene, *services_.input);
  if (Scene* scene = scenes_.active()) scene->RunFramePass();
  if (Scene* scene = scenes_.active()) StepPhysics(*scene, deltaTime);
  routines_.ResumeDue();
  tweens_.Update(deltaTime);
  if (Scene* scene = scenes_.active()) scene->ApplyDestroys(time_.time);
  services_.store->OnFrameEnd(time_.time);
  // Last, so a load requested during the frame does not replace the scene under the passes above.
  scenes_.ApplyPendingLoad();
  current = outer;
}

// The references returned here and below belong to the engine that is current at the call, so
// don't keep them beyond its life.
Log& GetLog() {
  return *Engine::Current().services().log;
}
Clock& GetClock() {
  return *Engine::Current().services().clock;
}
RandomSource& GetRandom() {
  return *Engine::Current().services().random;
}
Store& GetStore() {
  return *Engine::Current().services().store;
}
Device& GetDevice() {
  return *Engine::Current().services().device;
}
ServicesStartup& GetServicesStartup() {
  return *Engine::Current().services().startup;
}
Localization& GetLocalization() {
  return *Engine::Current().services().localization;
}
const FrameTime& GetTime() {
  return Engine::Current().time();
}
SceneManager& GetScenes() {
  return Engine::Current().scenes();
}
TweenManager& GetTweens() {
  return Engine::Current().tweens();
}
Input& GetInput() {
  return *Engine::Current().services().input;
}
Haptics& GetHaptics() {
  return *Engine::Current().services().haptics;
}
Analytics& GetAnalytics() {
  return *Engine::Current().services().analytics;
}
AudioService& GetAudio() {
  return *Engine::Current().services().audio;
}
RemoteConfig& GetRemoteConfig() {
  return *Engine::Current().services().remoteConfig;
}
Advertising& GetAds() {
  return *Engine::Current().services().ads;
}
const Culture& GetCulture() {
  return *Engine::Current().services().culture;
}
EventSystem& GetEventSystem() {
  return Engine::Current().eventSystem();
}
DebugScreen& GetDebugScreen() {
  return *Engine::Current().services().debugScreen;
}

// Throws both without an engine and without a scene; use GetScenes().active() where having no
// scene is normal.
Scene& GetScene() {
  Scene* scene = Engine::Current().scenes().active();
  if (scene == nullptr) throw std::logic_error("no scene is loaded");
  return *scene;
}

}  // namespace engine
