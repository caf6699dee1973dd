#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/services/VirtualClock.h"
#include "tests/support/RecordingLog.h"

namespace testing_support {

// An engine with fakes: a memory store, a virtual clock at a fixed date, a recording log, a
// seeded random source and services that start on the first frame. Each test makes its own.
class TestEngine {
 public:
  explicit TestEngine(engine::Services services = {});

  engine::Engine& engine() { return *engine_; }
  engine::Store& store() { return *engine_->services().store; }
  RecordingLog& log() { return *log_; }
  engine::VirtualClock& clock() { return *clock_; }

  // A scene with build index 0 made by `build`, loaded at once.
  engine::Scene& LoadScene(const engine::SceneManager::Builder& build);
  void Step(int frames = 1, float deltaTime = 1.0f / 60.0f);
  void StepSeconds(double seconds, float deltaTime = 1.0f / 60.0f);

 private:
  RecordingLog* log_;
  engine::VirtualClock* clock_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
