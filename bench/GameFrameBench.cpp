// What one game-scene frame costs the CPU: the engine's step alone, headless and undrawn, with
// the spinners turning, three candy slots and the line cutting, against an empty engine frame;
// what each part in the box adds; and how often a frame allocates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "content/Scenes.h"
#include "engine/scene/Scene.h"
#include "game/floor/Fabric.h"

namespace {

using bench::kFrameSeconds;

constexpr int kMinuteFrames = 3600;

void MeasureGameStep(benchmark::State& state, std::unique_ptr<engine::Store> save) {
  const double empty = bench::EmptyStepSeconds();
  auto engine = bench::StartGame(std::move(save));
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
  state.counters["times_real_time"] = kFrameSeconds / perFrame;
}

void BM_GameSceneStepFresh(benchmark::State& state) {
  MeasureGameStep(state, bench::FreshSave());
}
BENCHMARK(BM_GameSceneStepFresh)->Name("GameSceneStep/FreshSave")->Unit(benchmark::kMicrosecond);

void BM_GameSceneStepLate(benchmark::State& state) {
  MeasureGameStep(state, bench::LateGameSave());
}
BENCHMARK(BM_GameSceneStepLate)->Name("GameSceneStep/LateGameSave")->Unit(benchmark::kMicrosecond);

// The late game with the box's limit at `parts`, played until the box is full and its parts
// have settled: the line then waits with that many parts lying in the box.
std::unique_ptr<engine::Engine> GameWithFullBox(int parts) {
  auto engine = bench::StartGame(bench::LateGameSave());
  auto* line = engine->scenes().active()->FindObjectOfType<game::Fabric>();
  line->_partLimit = parts;
  for (int i = 0; i < 60 * 60 && !line->fullWarn && parts > 0; ++i) engine->Step(kFrameSeconds);
  for (int i = 0; i < 300; ++i) engine->Step(kFrameSeconds);
  return engine;
}

int ActiveObjectCount(engine::Engine& engine) {
  return static_cast<int>(engine.scenes().active()->Objects(false).size());
}

// Frames of boxes holding 0, 100 and 200 parts; the slope is the cost of one more active
// object. One game at a time: its managers are single-instance.
void BM_PerObjectCost(benchmark::State& state) {
  constexpr int kCounts[] = {0, 100, 200};
  constexpr int kFrames = 6000;
  double us[3] = {0.0, 0.0, 0.0};
  int objects[3] = {0, 0, 0};
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      auto engine = GameWithFullBox(kCounts[i]);
      objects[i] = ActiveObjectCount(*engine);
      us[i] = bench::SecondsPerStep(*engine, kFrames) * 1e6;
    }
  }
  state.counters["frame_us_0_parts"] = us[0];
  state.counters["frame_us_100_parts"] = us[1];
  state.counters["frame_us_200_parts"] = us[2];
  state.counters["active_objects_0_parts"] = objects[0];
  state.counters["active_objects_200_parts"] = objects[2];
  state.counters["us_per_active_object"] = (us[2] - us[0]) / (objects[2] - objects[0]);
}
BENCHMARK(BM_PerObjectCost)
    ->Name("GameSceneStep/PerActiveObject")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Heap allocations per frame over a minute of late-game play, with the most in one frame.
void BM_AllocationsPerFrame(benchmark::State& state) {
  auto engine = bench::StartGame(bench::LateGameSave());
  std::uint64_t total = 0;
  std::uint64_t most = 0;
  long long frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMinuteFrames; ++i) {
      const std::uint64_t before = bench::AllocationCount();
      engine->Step(kFrameSeconds);
      const std::uint64_t made = bench::AllocationCount() - before;
      total += made;
      most = std::max(most, made);
    }
    frames += kMinuteFrames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(total) / frames;
  state.counters["most_in_one_frame"] = static_cast<double>(most);
}
BENCHMARK(BM_AllocationsPerFrame)
    ->Name("GameSceneStep/LateGameMinuteAllocations")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
