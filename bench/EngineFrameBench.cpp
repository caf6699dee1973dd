// The engine's own bookkeeping on a steady frame: a scene with interface elements, resting
// bodies, components with every-frame calls and waiting routines, and the stored date stamp,
// but no game code. It should cost little and allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/GameWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/text/StoredDate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kElements = 40;
constexpr int kBodies = 50;
constexpr int kTickers = 40;

// Every frame call and a routine that wakes every frame and one that wakes every second.
class Ticker : public engine::Component {
 public:
  long long frames = 0;

 protected:
  void OnEnable() override {
    StartRoutine(EveryFrame());
    StartRoutine(EverySecond());
  }
  void OnFrame() override { ++frames; }

 private:
  engine::Routine EveryFrame() {
    while (true) co_await engine::NextFrame();
  }
  engine::Routine EverySecond() {
    while (true) co_await engine::WaitSeconds(1.0f);
  }
};

// The visit stamp as the game writes it: the clock's now in the stored date form.
class VisitStamp : public engine::Component {
 protected:
  void OnFrame() override {
    char text[engine::kStoredDateChars];
    const std::int64_t now = engine::GetClock().UtcTicksNow();
    engine::GetStore().SetString("LastVisit", engine::EncodeStoredUtcTicks(now, text));
  }
};

void BuildSteadyScene(engine::Scene& scene) {
  engine::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < kElements; ++i) {
    engine::SceneObject& element = canvas.AddChild("Element " + std::to_string(i));
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.SetAnchor({0.5f, 0.1f + 0.02f * static_cast<float>(i)});
    element.AddComponent<engine::Image>();
    if (i % 2 == 0) element.AddComponent<engine::Button>();
  }
  engine::SceneObject& floor = scene.CreateObject("Floor");
  floor.AddComponent<engine::BoxCollider>().size = {100.0f, 1.0f};
  for (int i = 0; i < kBodies; ++i) {
    engine::SceneObject& part = scene.CreateObject("Part " + std::to_string(i));
    part.transform().SetPosition({0.3f * static_cast<float>(i), 0.6f, 0.0f});
    auto& body = part.AddComponent<engine::RigidBody>();
    body.touchesBodies = true;
  }
  for (int i = 0; i < kTickers; ++i) {
    scene.CreateObject("Ticker " + std::to_string(i)).AddComponent<Ticker>();
  }
  scene.CreateObject("Stamp").AddComponent<VisitStamp>();
}

void BM_EngineSteadyFrame(benchmark::State& state) {
  auto engine = bench::MakeEngine(bench::FreshSave());
  engine->scenes().Register(0, "Steady", BuildSteadyScene);
  engine->scenes().LoadNow(0);
  // The bodies come to rest, the store has flushed its first changes.
  for (int i = 0; i < 600; ++i) engine->Step(bench::kFrameSeconds);
  std::uint64_t allocations = 0;
  double spent = 0.0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    auto start = std::chrono::steady_clock::now();
    engine->Step(bench::kFrameSeconds);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += bench::AllocationCount() - before;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["frame_us"] = spent / frames * 1e6;
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_EngineSteadyFrame)->Name("EngineSteadyFrame")->Unit(benchmark::kMicrosecond);

}  // namespace
