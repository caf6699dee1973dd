// What one game-scene frame costs the CPU: the engine's step alone, headless and undrawn, with
// the spinners turning, three candy slots and the line cutting, against an empty engine frame;
// what each part in the box adds; and how often a frame allocates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "content/Scenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "game/floor/Fabric.h"

namespace {

using bench::kFrameSeconds;

constexpr std::string_view kPartTag = "CandyPart";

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

// The late game with a front box that holds `parts` parts: the box's limit is raised so that
// it is never sold, the sale under way at the start is let finish, its walls are raised, the
// parts already cut are taken away, the line cuts until the box holds `parts` and stops, and the
// parts get ten seconds to come to rest. The line throws its parts over the box's left wall,
// which the raised wall would stop: each part is set down inside the box instead, just above
// the heap, across the box's width. Parts that the heap pushes out through a wall fall without
// end: they are taken away as they leave. The spinners keep turning.
constexpr int kNeverFull = 1 << 20;
constexpr int kSettleFrames = 600;
// The box's walls made this many times as tall, their foot where it was: room for a heap of
// 200 parts.
constexpr float kWallGrowth = 20.0f;
// How far below the box a part counts as fallen out.
constexpr float kFallenDepth = 2.0f;
// How far above the heap's top a part is set down, in part radii.
constexpr float kDropHeight = 2.0f;
// The places across the box where parts are set down in turn.
constexpr int kDropLanes = 4;

// The room between the box's walls, once they are raised.
struct BoxInside {
  float left;
  float right;
  float floor;
};

BoxInside RaiseWalls(engine::SceneObject& box) {
  BoxInside inside{1e9f, -1e9f, -1e9f};
  for (engine::BoxCollider* collider : box.GetComponentsInChildren<engine::BoxCollider>()) {
    const std::string& name = collider->object().name();
    if (name.starts_with("Wall")) {
      collider->center.y += collider->size.y * (kWallGrowth - 1.0f) * 0.5f;
      collider->size.y *= kWallGrowth;
    }
    const engine::BoxCollider::Bounds bounds = collider->WorldBounds();
    if (name == "WallLeft") inside.left = bounds.max.x;
    if (name == "WallRight") inside.right = bounds.min.x;
    if (name == "Floor") inside.floor = bounds.max.y;
  }
  return inside;
}

// Takes away the parts below `floorY` and counts the others.
int KeepPartsAbove(engine::Scene& scene, float floorY) {
  int kept = 0;
  for (engine::SceneObject* part : scene.FindAllByTag(kPartTag)) {
    if (part->IsDestroyRequested()) continue;
    if (part->transform().position().y < floorY) {
      scene.Destroy(*part);
    } else {
      ++kept;
    }
  }
  return kept;
}

// Sets the parts still outside the box down inside it, above the highest part within.
void DropIntoBox(engine::Scene& scene, const BoxInside& inside, int& lane) {
  std::vector<engine::SceneObject*> outside;
  float top = inside.floor;
  for (engine::SceneObject* part : scene.FindAllByTag(kPartTag)) {
    if (part->IsDestroyRequested()) continue;
    const engine::Vec3 at = part->transform().position();
    if (at.x > inside.left && at.x < inside.right) {
      top = std::max(top, at.y);
    } else {
      outside.push_back(part);
    }
  }
  for (engine::SceneObject* part : outside) {
    auto* body = part->GetComponent<engine::RigidBody>();
    const float radius = body->radius;
    const float width = inside.right - inside.left - 2.0f * radius;
    const float x = inside.left + radius + width * (static_cast<float>(lane) + 0.5f) / kDropLanes;
    lane = (lane + 1) % kDropLanes;
    top += kDropHeight * radius;
    part->transform().SetPosition({x, top, part->transform().position().z});
    body->velocity = {};
  }
}

std::unique_ptr<engine::Engine> GameWithBoxHolding(int parts) {
  auto engine = bench::StartGame(bench::LateGameSave());
  engine::Scene& scene = *engine->scenes().active();
  auto* line = scene.FindObjectOfType<game::Fabric>();
  line->_partLimit = kNeverFull;
  for (int i = 0; i < 60 * 60 && line->move; ++i) engine->Step(kFrameSeconds);
  engine::SceneObject& box = *line->boxes.front().get();
  const BoxInside inside = RaiseWalls(box);
  const float floorY = box.transform().position().y - kFallenDepth;
  line->started = false;
  KeepPartsAbove(scene, 1e9f);
  engine->Step(kFrameSeconds);
  line->started = true;
  int lane = 0;
  for (int i = 0; i < 60 * 60 && KeepPartsAbove(scene, floorY) < parts; ++i) {
    engine->Step(kFrameSeconds);
    DropIntoBox(scene, inside, lane);
  }
  line->started = false;
  for (int i = 0; i < kSettleFrames; ++i) {
    KeepPartsAbove(scene, floorY);
    engine->Step(kFrameSeconds);
    DropIntoBox(scene, inside, lane);
  }
  KeepPartsAbove(scene, floorY);
  engine->Step(kFrameSeconds);
  return engine;
}

// Parts that a further frame moves (spilled out of the box and falling, or not yet at rest).
int MovingPartCount(engine::Engine& engine) {
  engine::Scene& scene = *engine.scenes().active();
  std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Vec3>> before;
  for (engine::SceneObject* part : scene.FindAllByTag(kPartTag)) {
    before.emplace_back(*part, part->transform().position());
  }
  engine.Step(kFrameSeconds);
  int moving = 0;
  for (const auto& [part, at] : before) {
    const engine::SceneObject* still = part.get();
    if (still != nullptr && (still->transform().position() - at).Length() > 1e-5f) ++moving;
  }
  return moving;
}

int ActiveObjectCount(engine::Engine& engine) {
  return static_cast<int>(engine.scenes().active()->Objects(false).size());
}

// Frames of front boxes holding 0, 100 and 200 parts at rest; the slope is the cost of one more
// active object. One game at a time: its managers are single-instance.
void BM_PerObjectCost(benchmark::State& state) {
  constexpr int kCounts[] = {0, 100, 200};
  constexpr int kFrames = 6000;
  double us[3] = {0.0, 0.0, 0.0};
  int objects[3] = {0, 0, 0};
  int held[3] = {0, 0, 0};
  int moving[3] = {0, 0, 0};
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      auto engine = GameWithBoxHolding(kCounts[i]);
      objects[i] = ActiveObjectCount(*engine);
      held[i] = KeepPartsAbove(*engine->scenes().active(), -1e9f);
      moving[i] = MovingPartCount(*engine);
      us[i] = bench::SecondsPerStep(*engine, kFrames) * 1e6;
    }
  }
  state.counters["frame_us_0_parts"] = us[0];
  state.counters["frame_us_100_parts"] = us[1];
  state.counters["frame_us_200_parts"] = us[2];
  state.counters["active_objects_0_parts"] = objects[0];
  state.counters["active_objects_200_parts"] = objects[2];
  state.counters["box_parts_100"] = held[1];
  state.counters["box_parts_200"] = held[2];
  state.counters["moving_parts_200"] = moving[2];
  state.counters["us_per_active_object"] = (us[2] - us[0]) / (objects[2] - objects[0]);
}
BENCHMARK(BM_PerObjectCost)
    ->Name("GameSceneStep/PerActiveObject")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Heap allocations per frame over a minute of play, with the most in one frame.
void CountMinuteAllocations(benchmark::State& state, std::unique_ptr<engine::Store> save) {
  auto engine = bench::StartGame(std::move(save));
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

void BM_AllocationsPerFrame(benchmark::State& state) {
  CountMinuteAllocations(state, bench::LateGameSave());
}
BENCHMARK(BM_AllocationsPerFrame)
    ->Name("GameSceneStep/LateGameMinuteAllocations")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FreshAllocationsPerFrame(benchmark::State& state) {
  CountMinuteAllocations(state, bench::FreshSave());
}
BENCHMARK(BM_FreshAllocationsPerFrame)
    ->Name("GameSceneStep/FreshSaveMinuteAllocations")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
