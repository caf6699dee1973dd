/*
 * Checks when coroutines started on a component resume, what ends them, and what their handles
 * report afterwards. Each test starts a routine on the host, steps the test engine frame by frame
 * and compares the journal in steps, whose timed entries carry the frame count at which they were
 * written. StartRoutine runs the body up to its first wait before it returns, so a routine ended
 * during that wait leaves just "start" behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/loop/RoutineFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Until;
using engine::WaitSeconds;

class Host : public engine::Component {};

// One scene with one host component, and a journal of what its routines did.
class RoutineWorld {
 public:
  RoutineWorld() {
    test.LoadScene([&](engine::Scene& scene) {
      object = &scene.CreateObject("host");
      host = &object->AddComponent<Host>();
    });
  }

  Routine Steps(float seconds) {
    steps.push_back("start");
    co_await WaitSeconds{seconds};
    steps.push_back("after wait @" + std::to_string(engine::GetTime().frameCount));
    co_await NextFrame{};
    steps.push_back("next frame @" + std::to_string(engine::GetTime().frameCount));
  }

  testing_support::TestEngine test;
  SceneObject* object = nullptr;
  Host* host = nullptr;
  std::vector<std::string> steps;
};

class Routines : public ::testing::Test, public RoutineWorld {};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeWhenTheTimeHasPassed) {
  host->StartRoutine(Steps(0.3f));
  EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
  test.Step(17);
  EXPECT_EQ(steps.size(), 1u);
  test.Step(1);  // 18 frames of 1/60 s make 0.3 s
  test.Step(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "after wait @18", "next frame @19"}));
}

TEST(RoutineStops, OnHideOnDestroyAndByHandle) {
  struct Case {
    const char* name;
    std::function<void(RoutineWorld&, const RoutineHandle&)> stop;
  };
  // Each case strikes during the 0.1 s wait, which lasts 6 frames; the 30 frames stepped
  // afterwards would show a routine that was still alive.
  const Case cases[] = {
      {"hidden", [](RoutineWorld& t, const RoutineHandle&) { t.object->SetActive(false); }},
      {"destroyed",
       [](RoutineWorld& t, const RoutineHandle&) { engine::GetScene().Destroy(*t.object); }},
      {"handle", [](RoutineWorld& t, const RoutineHandle& h) { t.host->StopRoutine(h); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoutineWorld fresh;
    RoutineHandle handle = fresh.host->StartRoutine(fresh.Steps(0.1f));
    c.stop(fresh, handle);
    fresh.test.Step(30);
    EXPECT_EQ(fresh.steps, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Routines, UntilGoesOnAtOnceWhenTrueElseInTheFirstPassWhereItHolds) {
  bool ready = false;
  // The captures live in the lambda object, not in the coroutine's frame, so the lambda must stay
  // in scope for as long as a routine made from it can resume.
  auto waiter = [&]() -> Routine {
    co_await Until{[&] { return ready; }};
    steps.push_back("ready @" + std::to_string(engine::GetTime().frameCount));
  };
  host->StartRoutine(waiter());
  test.Step(3);
  EXPECT_TRUE(steps.empty());
  ready = true;
  test.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"ready @4"}));
  // The condition already holds, so the wait does not suspend and the second entry is written
  // inside this call, still in frame 4.
  host->StartRoutine(waiter());
  EXPECT_EQ(steps.back(), "ready @4");
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(Routines, ARoutineMayStopOthersAndItselfWhileRunning) {
  RoutineHandle other = host->StartRoutine(Steps(1.0f));
  // Declared before the lambda that captures it and assigned after the start; the NextFrame wait
  // in stopper keeps it from being read before then.
  RoutineHandle self;
  auto stopper = [&]() -> Routine {
    co_await NextFrame{};
    host->StopRoutine(other);
    host->StopRoutine(self);
    // The routine is still executing after stopping itself; it leaves for good at this wait.
    co_await NextFrame{};
    steps.push_back("never");
  };
  self = host->StartRoutine(stopper());
  test.Step(90);
  EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
  EXPECT_EQ(test.engine().routines().runningCount(), 0u);
}

TEST_F(Routines, AHandleOfAnEndedRoutineNeitherSeesNorStopsALaterOneInItsPlace) {
  RoutineHandle ended = host->StartRoutine(Steps(0.1f));
  test.Step(30);
  ASSERT_FALSE(ended.IsRunning());
  // The count is static and may include frames left by earlier tests, so the checks compare
  // against it instead of a fixed number.
  const std::size_t freeFrames = engine::RoutineFrames::FreeCount();
  EXPECT_GE(freeFrames, 1u) << "the ended routine's frame is kept";

  steps.clear();
  RoutineHandle later = host->StartRoutine(Steps(0.1f));
  EXPECT_EQ(engine::RoutineFrames::FreeCount(), freeFrames - 1) << "and taken by the next start";
  EXPECT_FALSE(ended.IsRunning());
  host->StopRoutine(ended);
  EXPECT_TRUE(later.IsRunning());
  test.Step(30);
  EXPECT_EQ(steps.size(), 3u) << "the later routine ran to its end";
}

TEST_F(Routines, ASceneLoadEndsEveryRoutine) {
  host->StartRoutine(Steps(0.5f));
  test.engine().scenes().Load(0);
  test.Step(60);
  EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
}

}  // namespace
