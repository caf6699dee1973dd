/*
 * Builds engines for benchmarks to step. A save passes into MakeEngine, which joins it with a
 * clock and the locales; StartGame then registers the scenes, loads the game scene and steps
 * through the warm-up. EmptyStepSeconds takes the same path with a camera-only scene, giving a
 * baseline to set game frames against.
 */
#include "bench/GameWorld.h"

#include <chrono>
#include <string>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/VirtualClock.h"

namespace bench {
namespace {

constexpr int kSpinnerSlots = 9;
constexpr int kCandySlots = 3;
constexpr int kBaselineWarmUpFrames = 30;
constexpr int kBaselineFrames = 20000;

void StoreCandySlots(engine::Store& store) {
  store.SetInt("CandyLevel_1", 1);
  store.SetInt("CandyCount_1", kCandySlots);
  // Slots count from 0, so the keys end in _0, _1 and _2, matching the stored count of 3.
  for (int slot = 0; slot < kCandySlots; ++slot) {
    store.SetInt("Candy_Type_1_" + std::to_string(slot), 1);
  }
}

}  // namespace

std::unique_ptr<engine::Store> FreshSave() {
  return std::make_unique<engine::Store>();
}

std::unique_ptr<engine::Store> LateGameSave() {
  auto store = std::make_unique<engine::Store>();
  store->SetInt("IsFirstStart", 0);
  store->SetInt("Spinner_1_10", kSpinnerSlots);
  // Ten capacity buys of four parts each on the box's ten.
  store->SetInt("Upgrade_AddCapacity_1", 10);
  store->SetFloat("CutTimerBase_1", 0.08f);
  StoreCandySlots(*store);
  return store;
}

std::unique_ptr<engine::Engine> MakeEngine(std::unique_ptr<engine::Store> store) {
  engine::Services services;
  // A fixed start time keeps runs from depending on the day they are made.
  services.clock = std::make_unique<engine::VirtualClock>(
      engine::DateTime::FromLocalParts(2026, 3, 14, 9, 30, 0));
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  services.store = std::move(store);
  return std::make_unique<engine::Engine>(std::move(services));
}

std::unique_ptr<engine::Engine> StartGame(std::unique_ptr<engine::Store> store) {
  auto engine = MakeEngine(std::move(store));
  content::RegisterScenes(engine->scenes());
  engine->scenes().LoadNow(content::kGameSceneIndex);
  // 180 steps of 1/60 s play three seconds of game time before the caller measures.
  for (int i = 0; i < kWarmUpFrames; ++i) engine->Step(kFrameSeconds);
  return engine;
}

// Averages wall time over the whole run, so `frames` must be above zero.
double SecondsPerStep(engine::Engine& engine, int frames) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.Step(kFrameSeconds);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

double EmptyStepSeconds() {
  auto engine = MakeEngine(FreshSave());
  engine->scenes().Register(0, "Empty", [](engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
  });
  engine->scenes().LoadNow(0);
  // Warm-up only: the result is dropped so that start-up work stays out of the baseline.
  SecondsPerStep(*engine, kBaselineWarmUpFrames);
  return SecondsPerStep(*engine, kBaselineFrames);
}

}  // namespace bench
