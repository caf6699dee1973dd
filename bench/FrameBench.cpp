// What one drawn frame costs on the desktop: the engine's step, the draw list and its painting
// on the CPU for SDL's software renderer at the game's window size, for the real game scene.
// The fresh start is set against a frame of an empty scene; the late game's shaded frame
// against the same frames drawn flat, in the same run.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/SdlFrontEnd.h"
#include "bench/GameWorld.h"
#include "bench/OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kBaselineFrames = 300;

// The CPU time of this thread: the software renderer paints on it.
double CpuSeconds() {
  return bench::CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

std::unique_ptr<backends::SdlFrontEnd> OpenFrontEnd() {
  std::string error;
  auto frontEnd = bench::OpenOffscreenWindow(error);
  if (!frontEnd) std::abort();
  return frontEnd;
}

// The CPU seconds of one drawn frame.
double DrawnFrame(backends::SdlFrontEnd& frontEnd, engine::Engine& engine) {
  double start = CpuSeconds();
  bench::PlayDrawn(frontEnd, engine, 1);
  return CpuSeconds() - start;
}

// Seconds per drawn frame of an engine with a camera and nothing else.
double EmptyFrameSeconds(backends::SdlFrontEnd& frontEnd) {
  auto engine = bench::MakeEngine(bench::FreshSave());
  engine->scenes().Register(0, "Empty", [](engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
  });
  engine->scenes().LoadNow(0);
  for (int i = 0; i < 30; ++i) DrawnFrame(frontEnd, *engine);
  double spent = 0.0;
  for (int i = 0; i < kBaselineFrames; ++i) spent += DrawnFrame(frontEnd, *engine);
  return spent / kBaselineFrames;
}

void ReportDrawing(benchmark::State& state, const backends::SdlFrontEnd& frontEnd) {
  state.counters["commands"] = static_cast<double>(frontEnd.lastCommandCount());
  state.counters["triangles"] = frontEnd.rasterizer().shapes().trianglesPainted();
  state.counters["batches"] = frontEnd.rasterizer().shapes().batchesPainted();
}

void BM_GameSceneFrame(benchmark::State& state) {
  auto frontEnd = OpenFrontEnd();
  double empty = EmptyFrameSeconds(*frontEnd);
  auto engine = bench::StartGame(bench::FreshSave());

  double spent = 0.0;
  for (auto _ : state) spent += DrawnFrame(*frontEnd, *engine);
  double perFrame = spent / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = perFrame * 1000.0;
  state.counters["empty_frame_ms"] = empty * 1000.0;
  state.counters["vs_empty"] = perFrame / empty;
  ReportDrawing(state, *frontEnd);
}

// The canvas repaints only the tiles that changed since the last frame, so each iteration
// draws the played scene in two turns of kTurnFrames frames, flat and then shaded, so both see
// the same kind of frames and the same machine load. The first frame of a turn changes the
// look everywhere: it is counted apart, the first frame of a shaded turn as the cost of
// repainting the whole window.
constexpr int kTurnFrames = 30;

void BM_LateGameDrawnFrame(benchmark::State& state) {
  auto frontEnd = OpenFrontEnd();
  auto engine = bench::StartGame(bench::LateGameSave());
  bench::PlayDrawn(*frontEnd, *engine, bench::kLateDrawnWarmUpFrames);

  backends::ShapePainter& shapes = frontEnd->rasterizer().shapes();
  const backends::TileCanvas& canvas = frontEnd->rasterizer().canvas();
  double spent[2] = {};
  double wholeRepaint = 0.0;
  double repaintedShare = 0.0;
  for (auto _ : state) {
    for (bool shaded : {false, true}) {
      shapes.SetShaded(shaded);
      double first = DrawnFrame(*frontEnd, *engine);
      if (shaded) wholeRepaint += first;
      for (int i = 0; i < kTurnFrames; ++i) {
        spent[shaded] += DrawnFrame(*frontEnd, *engine);
        if (shaded && canvas.tileCount() > 0) {
          repaintedShare += static_cast<double>(canvas.repaintedTileCount()) / canvas.tileCount();
        }
      }
    }
  }
  double turns = static_cast<double>(state.iterations());
  double frames = turns * kTurnFrames;
  state.counters["shaded_cpu_ms"] = spent[1] / frames * 1000.0;
  state.counters["flat_cpu_ms"] = spent[0] / frames * 1000.0;
  state.counters["shaded_vs_flat"] = spent[1] / spent[0];
  state.counters["whole_repaint_cpu_ms"] = wholeRepaint / turns * 1000.0;
  state.counters["repainted_tile_share"] = repaintedShare / frames;
  ReportDrawing(state, *frontEnd);
}

BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_LateGameDrawnFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
