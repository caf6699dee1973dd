// What one game-scene frame costs the CPU: the engine's step alone, headless and undrawn, with
// nine spinners turning, three candy slots and the line cutting, against an empty engine frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/VirtualClock.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Past the start-up, the drop-ins and the first cuts.
constexpr int kWarmUpFrames = 180;
constexpr int kBaselineWarmUpFrames = 30;
constexpr int kBaselineFrames = 2000;
constexpr int kSlotCount = 9;
constexpr int kCandySlots = 3;

// A later start on map 1 with one spinner of each level 1 to 9 and three candy slots.
std::unique_ptr<engine::Store> SavedFactory() {
  auto store = std::make_unique<engine::Store>();
  store->SetInt("IsFirstStart", 0);
  for (int level = 1; level <= kSlotCount; ++level) {
    store->SetInt("Spinner_1_" + std::to_string(level), 1);
  }
  store->SetInt("CandyLevel_1", 1);
  store->SetInt("CandyCount_1", kCandySlots);
  for (int slot = 0; slot < kCandySlots; ++slot) {
    store->SetInt("Candy_Type_1_" + std::to_string(slot), 1);
  }
  return store;
}

std::unique_ptr<engine::Engine> MakeEngine(std::unique_ptr<engine::Store> store) {
  engine::Services services;
  services.clock = std::make_unique<engine::VirtualClock>(
      engine::DateTime::FromLocalParts(2026, 3, 14, 9, 30, 0));
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  services.store = std::move(store);
  return std::make_unique<engine::Engine>(std::move(services));
}

// Seconds per step of an engine with a camera and nothing else.
double EmptyStepSeconds() {
  auto engine = MakeEngine(std::make_unique<engine::Store>());
  engine->scenes().Register(0, "Empty", [](engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
  });
  engine->scenes().LoadNow(0);
  for (int i = 0; i < kBaselineWarmUpFrames; ++i) engine->Step(kFrameSeconds);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBaselineFrames; ++i) engine->Step(kFrameSeconds);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kBaselineFrames;
}

void BM_GameSceneStep(benchmark::State& state) {
  const double empty = EmptyStepSeconds();
  auto engine = MakeEngine(SavedFactory());
  content::RegisterScenes(engine->scenes());
  engine->scenes().LoadNow(content::kGameSceneIndex);
  for (int i = 0; i < kWarmUpFrames; ++i) engine->Step(kFrameSeconds);

  double spent = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine->Step(kFrameSeconds);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perFrame = spent / static_cast<double>(state.iterations());
  state.counters["game_frame_us"] = perFrame * 1e6;
  state.counters["empty_frame_us"] = empty * 1e6;
  state.counters["ratio_to_empty_frame"] = perFrame / empty;
}
BENCHMARK(BM_GameSceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
