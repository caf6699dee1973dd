/*
 * Checks tweens on a live scene: they are started on an object, driven by stepping the engine
 * frame by frame, and judged by the object's transform. Each test builds its own TweenWorld, so
 * tweens and scene objects do not carry over. Starting a tween returns a reference on which ease,
 * delay and completion are chained before the next step. Besides the motion, the tests cover what
 * happens when a tween ends, is killed or loses its object, and how ended tweens are kept for
 * reuse.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/ShakePositionTween.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Axis;
using engine::SceneObject;
using engine::Vec3;

// Turns seconds into frames for Step, so it has to match the length of the test engine's frame.
constexpr int kFramesPerSecond = 60;

// A child under a parent that stands away from the origin, so world and local values differ.
class TweenWorld {
 public:
  TweenWorld() : test(WithScriptedRandom()) {
    test.LoadScene([&](engine::Scene& scene) {
      parent = &scene.CreateObject("Parent");
      // The child keeps local position zero and so stands at x = 10 in the world. A tween that
      // mixed up the two spaces would miss its target by 10.
      parent->transform().SetPosition({10.0f, 0.0f, 0.0f});
      child = &parent->AddChild("Child");
    });
  }

  engine::Services WithScriptedRandom() {
    engine::Services services;
    auto scripted = std::make_unique<ScriptedRandom>();
    // The raw pointer is taken before the move, because afterwards the unique_ptr here is empty.
    // It does not own the source and is valid only as long as the services keep it.
    random = scripted.get();
    services.random = std::move(scripted);
    return services;
  }

  // Must stay declared before test. Members are initialised in order of declaration, and building
  // test assigns this pointer; declared later, it would be reset to null afterwards.
  ScriptedRandom* random = nullptr;
  testing_support::TestEngine test;
  SceneObject* parent = nullptr;
  SceneObject* child = nullptr;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Tweens, EachKindEasesOutQuadToItsTargetAndCompletesOnce) {
  struct Case {
    const char* name;
    // The lambdas name their return type because a deduced one would drop the reference and return
    // a copy of the tween.
    std::function<engine::Tween&(SceneObject&)> start;
    std::function<Vec3(SceneObject&)> read;
    // Out-quad is 1 - (1 - t)^2, which is 0.75 at t = 0.5. A world move from x = 10 to 14 is then
    // at 10 + 0.75 * 4 = 13, and a scale from 1 to 0.75 is at 1 - 0.75 * 0.25 = 0.8125.
    Vec3 halfway;
    Vec3 end;
  };
  // Out-quad has covered three quarters of the way at half time.
  const std::vector<Case> cases{
      {"move",
       [](SceneObject& o) -> engine::Tween& {
         return engine::Move(o, {14.0f, 4.0f, 0.0f}, 1.0f);
       },
       [](SceneObject& o) { return o.transform().position(); },
       {13.0f, 3.0f, 0.0f},
       {14.0f, 4.0f, 0.0f}},
      {"local move",
       [](SceneObject& o) -> engine::Tween& {
         return engine::LocalMove(o, {4.0f, 0.0f, -8.0f}, 1.0f);
       },
       [](SceneObject& o) { return o.transform().localPosition(); },
       {3.0f, 0.0f, -6.0f},
       {4.0f, 0.0f, -8.0f}},
      {"move x",
       [](SceneObject& o) -> engine::Tween& { return engine::MoveAxis(o, Axis::X, 14.0f, 1.0f); },
       [](SceneObject& o) { return o.transform().position(); },
       {13.0f, 0.0f, 0.0f},
       {14.0f, 0.0f, 0.0f}},
      {"local move y",
       [](SceneObject& o) -> engine::Tween& {
         return engine::LocalMoveAxis(o, Axis::Y, -2.0f, 1.0f);
       },
       [](SceneObject& o) { return o.transform().localPosition(); },
       {0.0f, -1.5f, 0.0f},
       {0.0f, -2.0f, 0.0f}},
      {"scale",
       [](SceneObject& o) -> engine::Tween& { return engine::Scale(o, Vec3::One() * 0.75f, 1.0f); },
       [](SceneObject& o) { return o.transform().localScale(); }, Vec3::One() * 0.8125f,
       Vec3::One() * 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenWorld world;
    int completions = 0;
    c.start(*world.child).OnComplete([&] { ++completions; });
    world.test.Step(kFramesPerSecond / 2);
    ExpectNear(c.read(*world.child), c.halfway);
    EXPECT_EQ(completions, 0);
    // Brings the total to 59 frames, one short of the full second.
    world.test.Step(kFramesPerSecond / 2 - 1);
    EXPECT_EQ(completions, 0) << "not before its last frame";
    world.test.Step(1);  // the sixtieth frame of a one-second tween
    ExpectNear(c.read(*world.child), c.end);
    EXPECT_EQ(completions, 1);
    world.test.Step(10);
    EXPECT_EQ(completions, 1);
  }
}

TEST(Tweens, AnAxisMoveLeavesTheOtherAxesToWhateverElseMovesThem) {
  TweenWorld world;
  engine::LocalMoveAxis(*world.child, Axis::X, 6.0f, 1.0f).SetEase(engine::Ease::Linear);
  world.test.Step(kFramesPerSecond / 2);
  // Changes y and z in mid-tween and passes x back as it is. A tween that wrote the whole vector
  // would put y and z back to 0.
  world.child->transform().SetLocalPosition(
      {world.child->transform().localPosition().x, 2.0f, 1.0f});
  world.test.Step(kFramesPerSecond / 2);
  ExpectNear(world.child->transform().localPosition(), {6.0f, 2.0f, 1.0f});
}

TEST(Tweens, RotateTakesTheShortWayRoundToTheExactAngles) {
  struct Case {
    float from;
    float to;
    float halfway;
  };
  // From 350 to 10 the short way is +20 degrees, and three quarters of it gives 365, which reads
  // as 5. The reverse goes 15 down from 10 to -5, which reads as 355.
  const std::vector<Case> cases{
      {350.0f, 10.0f, 5.0f}, {10.0f, 350.0f, 355.0f}, {0.0f, 90.0f, 67.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    TweenWorld world;
    world.child->transform().SetEulerAngles({0.0f, 0.0f, c.from});
    engine::Rotate(*world.child, {0.0f, 0.0f, c.to}, 1.0f);
    world.test.Step(kFramesPerSecond / 2);
    EXPECT_NEAR(world.child->transform().eulerAngles().z, c.halfway, 0.05f);
    world.test.Step(kFramesPerSecond / 2);
    EXPECT_NEAR(world.child->transform().eulerAngles().z, c.to, 1e-3f);
  }
}

TEST(Tweens, ATweenOfADestroyedObjectEndsWithoutCompleting) {
  TweenWorld world;
  bool completed = false;
  engine::Move(*world.child, {0.0f, 5.0f, 0.0f}, 0.5f).OnComplete([&] { completed = true; });
  world.test.Step();
  // Destroyed after one frame of thirty, so the tween is still running when it loses its object.
  world.test.engine().scenes().active()->Destroy(*world.child);
  world.test.Step(60);
  EXPECT_FALSE(completed);
  // The tween must also leave the running list, not just stay silent.
  EXPECT_EQ(engine::GetTweens().runningCount(), 0u);
}

TEST(TweenReuse, AnEndedTweenStartsAgainAsANewOneWithNothingOfTheLastRun) {
  TweenWorld world;
  int firstCompletions = 0;
  // Ease, delay and completion are all set here so that anything left over would show in the
  // second run.
  engine::LocalMoveAxis(*world.child, Axis::X, 4.0f, 0.5f)
      .SetEase(engine::Ease::Linear)
      .SetDelay(0.25f)
      .OnComplete([&] { ++firstCompletions; });
  engine::LocalMoveAxis(*world.child, Axis::Y, 2.0f, 0.5f).OnComplete([&] { ++firstCompletions; });
  world.test.engine().tweens().KillTweensOf(*world.child);
  world.test.Step();
  EXPECT_EQ(engine::GetTweens().spareCount(), 2u) << "killed tweens are kept for reuse";

  world.child->transform().SetLocalPosition({});
  engine::LocalMoveAxis(*world.child, Axis::X, 4.0f, 0.5f);
  EXPECT_EQ(engine::GetTweens().spareCount(), 1u) << "the start took a kept tween";
  // Fifteen frames are 0.25 s, half the duration. A leftover delay would still hold x at 0, and a
  // leftover linear ease would put it at 2 instead of 3.
  world.test.Step(kFramesPerSecond / 4);
  // Out-quad without a delay: three quarters of the way at half time.
  EXPECT_NEAR(world.child->transform().localPosition().x, 3.0f, 0.05f);
  world.test.Step(kFramesPerSecond);
  EXPECT_NEAR(world.child->transform().localPosition().x, 4.0f, 1e-4f);
  EXPECT_EQ(firstCompletions, 0) << "no completion of the earlier run is carried over";
  // Still two, not three: the second run used a kept tween and handed it back.
  EXPECT_EQ(engine::GetTweens().spareCount(), 2u);
}

TEST(TweenCompletion, HoldsWhatItCapturesUntilItRunsOrItsTweenIsKilled) {
  struct Case {
    const char* name;
    bool large;
    bool killed;
  };
  const Case cases[] = {
      {"small, run", false, false},
      {"large, run", true, false},
      {"small, killed", false, true},
      {"large, killed", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenWorld world;
    // The reference count shows whether the completion still exists, because the lambda holds a
    // copy of this pointer.
    auto held = std::make_shared<int>(0);
    // More than a completion keeps in place: it goes to the heap.
    std::array<char, 256> padding{};
    engine::Tween& tween = engine::MoveAxis(*world.child, Axis::X, 1.0f, 0.25f);
    if (c.large) {
      // Capturing the array by value makes the lambda larger than 256 bytes. Its elements are
      // zero, so the count still rises by exactly 1.
      tween.OnComplete([held, padding] { *held += 1 + padding[0]; });
    } else {
      tween.OnComplete([held] { *held += 1; });
    }
    // One reference is the local variable and the other the stored completion, so storing it left
    // no extra copy behind.
    EXPECT_EQ(held.use_count(), 2);
    if (c.killed) world.test.engine().tweens().KillTweensOf(*world.child);
    // Sixty frames go well past the fifteen the tween needs, so an unkilled one has ended by now.
    world.test.Step(kFramesPerSecond);
    EXPECT_EQ(*held, c.killed ? 0 : 1);
    EXPECT_EQ(held.use_count(), 1) << "the ended tween let go of the completion";
  }
}

TEST(ShakePosition, TremblesWithinItsStrengthFadesAndEndsWhereItStarted) {
  TweenWorld world;
  world.child->transform().SetLocalPosition({380.0f, 640.0f, 0.0f});
  bool completed = false;
  engine::ShakeSettings settings{5.0f, 15, 90.0f, false, true};
  engine::ShakePosition(*world.child, 1.5f, settings).OnComplete([&] { completed = true; });
  std::vector<float> reach;
  // The shake lasts 90 frames, so these 89 readings stop before the last one, where the object is
  // back at its start.
  for (int frame = 0; frame < 89; ++frame) {
    world.test.Step();
    Vec3 at = world.child->transform().localPosition();
    reach.push_back(std::hypot(at.x - 380.0f, at.y - 640.0f));
    EXPECT_EQ(at.z, 0.0f);
  }
  float early = *std::max_element(reach.begin(), reach.begin() + 30);
  float late = *std::max_element(reach.end() - 20, reach.end());
  EXPECT_LE(early, 5.0f + 1e-3f);
  // A lower bound as well, since an object that never moved would pass the upper one.
  EXPECT_GT(early, 3.0f);
  EXPECT_LT(late, early * 0.5f) << "it fades out";
  world.test.Step(2);
  EXPECT_TRUE(completed);
  // Compared exactly: the end must restore the start position without any remaining offset.
  EXPECT_EQ(world.child->transform().localPosition(), (Vec3{380.0f, 640.0f, 0.0f}));
  EXPECT_TRUE(world.random->floatRanges.empty()) << "the game's random source is left alone";
}

TEST(ShakePosition, SnapsToWholeUnitsWhenAsked) {
  TweenWorld world;
  engine::ShakeSettings settings{4.0f, 10, 90.0f, true, false};
  // Linear keeps progress in step with time, so six frames are exactly a tenth of the way.
  engine::ShakePosition(*world.child, 1.0f, settings).SetEase(engine::Ease::Linear);
  // Halfway through a segment lies between two whole points; at segment ends it is on one.
  world.test.Step(6);  // 0.1 s: the end of the first segment of ten
  Vec3 at = world.child->transform().localPosition();
  EXPECT_NEAR(at.x, std::round(at.x), 0.01f);
  EXPECT_NEAR(at.y, std::round(at.y), 0.01f);
  // The origin is itself a whole point, so without this an object that had not moved would pass
  // the two checks above.
  EXPECT_GT(std::abs(at.x) + std::abs(at.y), 0.0f);
}

}  // namespace
