// The CPU that the paced window uses: the late-game scene played, drawn and held at 60 frames a
// second for a few seconds of real time, as the window runs it, in the share of one core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/SdlFrontEnd.h"
#include "bench/GameWorld.h"

namespace {

constexpr int kFrameRate = 60;
constexpr double kSeconds = 5.0;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_PacedWindowCpu(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  backends::WindowOptions options;
  options.softwareRenderer = true;
  options.fitToDisplay = false;
  std::string error;
  auto frontEnd = backends::SdlFrontEnd::Open(options, error);
  if (!frontEnd) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto engine = bench::StartGame(bench::LateGameSave());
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
