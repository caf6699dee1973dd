/*
 * Checks how a blade strokes, first alone and then as part of a whole line. The KnifeStroke tests
 * build a BladeWorld, call Anim directly, step the engine and read the pose off the moving part.
 * The LineBlade tests let the line of a LineWorld do the cutting, so they cover the choice between
 * fast and slow strokes and the switch of blade models. The last test leaves the blade and checks
 * which candy model a slot shows. Options go into the store before a world is built, because the
 * world takes the store over.
 */
#include "game/floor/Knife.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/floor/CandyBase.h"
#include "tests/game/floor/LineWorld.h"
#include "tests/support/TestEngine.h"

namespace {

using game::KnifeType;

// The turn about x of a rotation that has no other part, in (-180, 180].
float TurnAboutX(engine::Quaternion q) {
  // A turn by a about x has x = sin(a/2) and w = cos(a/2), so atan2 gives half the angle. A
  // quaternion and its negative are the same turn: (-0.5, 0.866) gives -60 at once, while (0.5,
  // -0.866) gives 300, which the loop brings back to -60.
  float degrees = 2.0f * std::atan2(q.x, q.w) * 180.0f / 3.14159265f;
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}
using line_test::kFrame;

// One blade model with its moving part and its cut sound.
class BladeWorld {
 public:
  explicit BladeWorld(KnifeType type) {
    test.LoadScene([&](engine::Scene& scene) {
      engine::SceneObject& model = scene.CreateObject("Blade");
      knife = &model.AddComponent<game::Knife>();
      knife->type = static_cast<int>(type);
      model.AddComponent<engine::SoundSource>().SetClip("Cut");
      laser = &model.AddChild("LaserBase");
      knife->laserBase = laser;
    });
    test.Step();  // the blade takes its sound at its first frame
  }

  // A stroke as the line starts it, then frames until the blade is idle again. Returns the
  // pose at the end of the stroke itself (before a Swing blade returns).
  float Stroke(bool isFast) {
    // The first duration is the stroke, the second the return of a Swing blade; the busy times
    // tested below are their sum for Swing and the first alone for the others.
    float dd = isFast ? 0.03f : 0.1f;
    float ddd = isFast ? 0.02f : 0.05f;
    knife->Anim(dd, ddd, 1.0f, isFast);
    test.StepSeconds(dd);
    float pose = Pose();
    // The limit of 60 frames ends the loop even if the blade stays busy, so a failure shows up in
    // an expectation and not as a hang.
    for (int frame = 0; frame < 60 && knife->inAnim; ++frame) test.Step();
    return pose;
  }

  // The pose of the moving part: its turn about x in degrees, or its local z for a slide.
  float Pose() const {
    if (knife->type == static_cast<int>(KnifeType::Slide))
      return laser->transform().localPosition().z;
    // This is the turn in the world, so it equals the blade's own turn only while the model itself
    // is not rotated.
    return TurnAboutX(laser->transform().rotation());
  }

  // Declared before the two pointers' users and holding the scene they point into; knife and laser
  // own nothing and are valid only while this lives.
  testing_support::TestEngine test;
  game::Knife* knife = nullptr;
  engine::SceneObject* laser = nullptr;
};

TEST(KnifeStroke, FollowsThePoseTableOfItsKindAndSpeed) {
  struct Case {
    KnifeType type;
    std::vector<bool> fast;
    std::vector<float> strokes;
    float restAfterLast;
  };
  // Tilt and Slide alternate between two poses and stay where the last stroke ended, so their rest
  // equals the last entry. Swing strikes to the same side each time and then returns, which is why
  // a slow stroke ends at -4 but rests at 14, and a fast one ends at -3 but rests at 1.
  const std::vector<Case> cases{
      {KnifeType::Swing, {false, false}, {-4.0f, -4.0f}, 14.0f},
      {KnifeType::Swing, {false, true}, {-4.0f, -3.0f}, 1.0f},
      {KnifeType::Tilt, {false, false, false}, {-60.0f, -5.0f, -60.0f}, -60.0f},
      // The period drops below 0.3 s after the first stroke: the fast pose of state 1.
      {KnifeType::Tilt, {false, true, true}, {-60.0f, -20.0f, -45.0f}, -45.0f},
      {KnifeType::Slide, {false, false, false}, {-2.8f, -1.1f, -2.8f}, -2.8f},
      {KnifeType::Slide, {true, true}, {-2.2f, -1.9f}, -1.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + ", " +
                 std::to_string(c.fast.size()) + " strokes");
    BladeWorld world(c.type);
    std::vector<float> poses;
    // The strokes share one world because each pose depends on the state the stroke before it left
    // behind.
    for (bool fast : c.fast) poses.push_back(world.Stroke(fast));
    ASSERT_EQ(poses.size(), c.strokes.size());
    for (std::size_t i = 0; i < poses.size(); ++i) EXPECT_NEAR(poses[i], c.strokes[i], 0.01f) << i;
    EXPECT_NEAR(world.Pose(), c.restAfterLast, 0.01f);
    EXPECT_FALSE(world.knife->inAnim);
  }
}

TEST(KnifeStroke, StaysBusyForTheStrokeAndASwingBladeForItsReturnToo) {
  struct Case {
    KnifeType type;
    bool fast;
    float busy;
  };
  // Swing adds both durations, 0.1 + 0.05 = 0.15 slow and 0.03 + 0.02 = 0.05 fast; Tilt and Slide
  // are busy for the first duration alone.
  const std::vector<Case> cases{
      {KnifeType::Swing, false, 0.15f},
      {KnifeType::Swing, true, 0.05f},
      {KnifeType::Tilt, false, 0.1f},
      {KnifeType::Slide, true, 0.03f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.busy);
    BladeWorld world(c.type);
    world.knife->Anim(c.fast ? 0.03f : 0.1f, c.fast ? 0.02f : 0.05f, 1.0f, c.fast);
    int busyFrames = 0;
    while (world.knife->inAnim && busyFrames < 60) {
      world.test.Step();
      ++busyFrames;
    }
    // The flag is seen to clear on whole frames only, so the count may miss the exact time by a
    // part of a frame.
    EXPECT_NEAR(busyFrames * kFrame, c.busy, 1.5f * kFrame);
  }
}

TEST(KnifeStroke, ASecondStrokeDuringAStrokeChangesNothing) {
  BladeWorld world(KnifeType::Tilt);
  engine::AudioService& audio = engine::GetAudio();
  world.knife->Anim(0.1f, 0.05f, 1.0f, false);
  EXPECT_EQ(audio.queuedRequestCount(), 1u);
  // Taken after the first stroke has started, so the later comparison shows just what the second
  // call adds.
  std::size_t tweens = engine::GetTweens().runningCount();
  world.test.Step();
  // The second call asks for a fast stroke, which would end at -45 from this state; the final -60
  // therefore also proves that the first stroke ran on unchanged.
  world.knife->Anim(0.1f, 0.05f, 1.0f, true);
  EXPECT_EQ(audio.queuedRequestCount(), 1u) << "no second sound";
  EXPECT_EQ(engine::GetTweens().runningCount(), tweens) << "no second tween";
  world.test.StepSeconds(0.2);
  EXPECT_EQ(world.knife->state, 1) << "one flip for the one stroke";
  EXPECT_NEAR(world.Pose(), -60.0f, 0.01f);
}

TEST(KnifeStroke, TurnsInTheModelsFrame) {
  // A model lying on its side strikes in the screen's plane: about the world's z axis.
  BladeWorld world(KnifeType::Tilt);
  world.knife->object().transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  world.Stroke(false);
  // A tilt of 60 degrees moves the downward tip along the model's z axis, which the quarter turn
  // about y lays onto the world's x axis. The tip so has no world z and sin 60 = 0.866 along x, on
  // either side.
  engine::Vec3 tip = world.laser->transform().rotation().Rotate({0.0f, -1.0f, 0.0f});
  EXPECT_NEAR(tip.z, 0.0f, 1e-4f);
  EXPECT_NEAR(std::abs(tip.x), std::sin(60.0f * 3.14159265f / 180.0f), 1e-4f);
}

TEST(LineBlade, StrikesFastExactlyBelowAPeriodOfThreeTenths) {
  struct Case {
    float cutTimerBase;
    float firstPose;
  };
  // The limit itself still counts as slow: 0.3 gives the slow pose of -60, 0.29 the fast one of
  // -45.
  const std::vector<Case> cases{{0.3f, -60.0f}, {0.29f, -45.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cutTimerBase);
    line_test::LineOptions options;
    options.blade = KnifeType::Tilt;
    options.store->SetFloat("CutTimerBase_1", c.cutTimerBase);
    line_test::LineWorld world(std::move(options));
    world.Step();
    ASSERT_TRUE(world.StepToNextCut());
    // Long enough for the stroke to end, yet shorter than the 0.29 s to the next cut, which would
    // flip the pose again.
    world.Wait(0.12);
    EXPECT_NEAR(TurnAboutX(world.knife().laserBase->transform().rotation()), c.firstPose, 0.01f);
  }
}

TEST(LineBlade, SetBladeSkinShowsOnlyThatBladeAndDrivesIt) {
  line_test::LineWorld world;
  game::Fabric& line = world.fabric();
  // The repeated 1 checks that choosing the blade already shown does not hide it.
  for (int id : {1, 1, 2}) {
    SCOPED_TRACE(id);
    line.SetBladeSkin(id);
    std::vector<bool> shown;
    for (const auto& blade : line.blades) shown.push_back(blade->activeSelf());
    std::vector<bool> expected(3, false);
    expected[static_cast<std::size_t>(id)] = true;
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(line.knife.get(), line.blades[static_cast<std::size_t>(id)].get());
  }
}

TEST(CandyModel, InitShowsOnlyTheLevelOfTheCurrentMap) {
  line_test::LineOptions options;
  options.store->SetInt("MapID", 5);
  options.store->SetInt("MaxMapID", 5);
  line_test::LineWorld world(std::move(options));
  world.Step();
  game::CandyBase& slot = *world.fabric().candyBases.front();
  // Entries start at map 1 and models at level 1, so this is level 3 of map 1. It is switched on
  // to see whether Init for map 5 touches it.
  engine::SceneObject& otherMap = *slot.candyObjs[0].candyObjs[2];
  otherMap.SetActive(true);
  slot.Init(2);
  std::vector<bool> shown;
  for (const auto& model : slot.candyObjs[4].candyObjs) shown.push_back(model->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(otherMap.activeSelf()) << "other maps' models stay as they are";
  EXPECT_EQ(slot.Upgrade(), 3);
  EXPECT_TRUE(slot.candyObjs[4].candyObjs[2]->activeSelf());
}

}  // namespace
