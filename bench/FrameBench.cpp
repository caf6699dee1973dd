// What one drawn frame costs on the desktop: the engine's step, the draw list and its painting
// by SDL's software renderer, for the real game scene against a frame of an empty scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/SdlFrontEnd.h"
#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/VirtualClock.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames the game scene plays before it is measured: past its start-up and first reveals.
constexpr int kWarmUpFrames = 180;
constexpr int kBaselineFrames = 300;

std::unique_ptr<backends::SdlFrontEnd> OpenFrontEnd() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  backends::WindowOptions options;
  options.softwareRenderer = true;
  options.fitToDisplay = false;
  std::string error;
  auto frontEnd = backends::SdlFrontEnd::Open(options, error);
  if (!frontEnd) std::abort();
  return frontEnd;
}

std::unique_ptr<engine::Engine> MakeEngine() {
  engine::Services services;
  services.clock = std::make_unique<engine::VirtualClock>(
      engine::DateTime::FromLocalParts(2026, 3, 14, 9, 30, 0));
  services.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  return std::make_unique<engine::Engine>(std::move(services));
}

void DrawnFrame(backends::SdlFrontEnd& frontEnd, engine::Engine& engine) {
  frontEnd.PumpEvents(engine);
  engine.Step(kFrameSeconds);
  frontEnd.Present(engine);
}

// Seconds per drawn frame of an engine with a camera and nothing else.
double EmptyFrameSeconds(backends::SdlFrontEnd& frontEnd) {
  auto engine = MakeEngine();
  engine->scenes().Register(0, "Empty", [](engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
  });
  engine->scenes().LoadNow(0);
  for (int i = 0; i < 30; ++i) DrawnFrame(frontEnd, *engine);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBaselineFrames; ++i) DrawnFrame(frontEnd, *engine);
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kBaselineFrames;
}

void BM_GameSceneFrame(benchmark::State& state) {
  auto frontEnd = OpenFrontEnd();
  double empty = EmptyFrameSeconds(*frontEnd);
  auto engine = MakeEngine();
  content::RegisterScenes(engine->scenes());
  engine->scenes().LoadNow(content::kGameSceneIndex);
  for (int i = 0; i < kWarmUpFrames; ++i) DrawnFrame(*frontEnd, *engine);

  double spent = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    DrawnFrame(*frontEnd, *engine);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double perFrame = spent / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = perFrame * 1000.0;
  state.counters["empty_frame_ms"] = empty * 1000.0;
  state.counters["vs_empty"] = perFrame / empty;
  state.counters["commands"] = static_cast<double>(frontEnd->lastCommandCount());
  state.counters["triangles"] = frontEnd->rasterizer().shapes().trianglesPainted();
}

BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
