// The CPU that the paced window uses: the late-game scene, once under way, played, drawn and held
// at 60 frames a second for ten seconds of real time, as the window runs it, in the share of one
// core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/SdlFrontEnd.h"
#include "bench/GameWorld.h"
#include "bench/OffscreenWindow.h"

namespace {

constexpr int kFrameRate = 60;
constexpr double kSeconds = 10.0;

double ProcessCpuSeconds() {
  return bench::CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

void BM_PacedWindowCpu(benchmark::State& state) {
  std::string error;
  auto frontEnd = bench::OpenOffscreenWindow(error);
  if (!frontEnd) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto engine = bench::StartGame(bench::LateGameSave());
  bench::PlayDrawn(*frontEnd, *engine, bench::kLateDrawnWarmUpFrames);
  long long frames = 0;
  double cpu = 0.0;
  double wall = 0.0;
  for (auto _ : state) {
    backends::FramePacer pacer;
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() <
           kSeconds) {
      frontEnd->PumpEvents(*engine);
      engine->Step(pacer.NextFrameSeconds());
      frontEnd->Present(*engine);
      pacer.Wait(kFrameRate);
      ++frames;
    }
    cpu += ProcessCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }
  state.counters["cpu_share_of_one_core"] = cpu / wall;
  state.counters["frames_per_second"] = static_cast<double>(frames) / wall;
  state.counters["cpu_ms_per_frame"] = cpu / static_cast<double>(frames) * 1000.0;
}
BENCHMARK(BM_PacedWindowCpu)->Name("PacedWindow/Cpu")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
