/*
 * Fills in the services a test left out, then loads and steps the engine built from them.
 */
#include "tests/support/TestEngine.h"

namespace testing_support {

TestEngine::TestEngine(engine::Services services) {
  if (!services.log) services.log = std::make_unique<RecordingLog>();
  // Taken before `services` is moved into the engine. It is null if the test passed another kind
  // of log.
  log_ = dynamic_cast<RecordingLog*>(services.log.get());
  if (!services.clock) {
    services.clock = std::make_unique<engine::VirtualClock>(
        engine::DateTime::FromLocalParts(2026, 3, 14, 9, 30, 0));
  }
  clock_ = dynamic_cast<engine::VirtualClock*>(services.clock.get());
  if (!services.random) services.random = std::make_unique<engine::RandomSource>(12345u);
  engine_ = std::make_unique<engine::Engine>(std::move(services));
}

engine::Scene& TestEngine::LoadScene(const engine::SceneManager::Builder& build) {
  engine_->scenes().Register(0, "Test", build);
  engine_->scenes().LoadNow(0);
  return *engine_->scenes().active();
}

void TestEngine::Step(int frames, float deltaTime) {
  for (int i = 0; i < frames; ++i) engine_->Step(deltaTime);
}

void TestEngine::StepSeconds(double seconds, float deltaTime) {
  // Adding a half rounds to the nearest frame: 0.5 seconds at 1/60 divides to just under 30 and
  // still gives 30 frames.
  Step(static_cast<int>(seconds / deltaTime + 0.5), deltaTime);
}

}  // namespace testing_support
