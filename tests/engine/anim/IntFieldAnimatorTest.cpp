#include "engine/anim/IntFieldAnimator.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

struct Holder : engine::Component {
  int value = -1;
};

TEST(IntFieldAnimator, WritesTheHeldKeyEveryFrameLoopsAndFreezesWhenDisabled) {
  testing_support::TestEngine test;
  Holder* holder = nullptr;
  engine::IntFieldAnimator* animator = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Animated");
    holder = &object.AddComponent<Holder>();
    animator = &object.AddComponent<engine::IntFieldAnimator>();
    animator->SetCurve({{0.0f, 1}, {0.5f, 2}, {1.0f, 3}}, true);
    animator->Drive(engine::Ref<Holder>(*holder), &Holder::value);
  });
  EXPECT_EQ(holder->value, 1);  // the start, as soon as it plays
  EXPECT_EQ(animator->ValueAt(0.49f), 1);
  EXPECT_EQ(animator->ValueAt(0.5f), 2);
  EXPECT_EQ(animator->ValueAt(1.2f), 1);  // looped over the last key's time
  test.StepSeconds(0.6);
  EXPECT_EQ(holder->value, 2);
  animator->SetEnabled(false);
  test.StepSeconds(1.0);
  EXPECT_EQ(holder->value, 2);
  animator->SetEnabled(true);
  animator->SetSpeed(2.0f);
  test.StepSeconds(0.25);
  EXPECT_EQ(holder->value, 1);  // 0.6 + 2 x 0.25 s of play: past the loop's end at 1 s
}

}  // namespace
