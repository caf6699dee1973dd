/*
 * Checks a pool of scene objects from the outside: slices are taken, given back and taken again,
 * and the scene is asked what it can still see of them. PoolWorld supplies a fresh engine, scene
 * and template, and its Play leaves traces on a slice that a reused one must not show. Giving a
 * slice parks it up to the pool's capacity and destroys it beyond that. The tests step the engine
 * between calls because deferred destruction and the frame pass happen there.
 */
#include "engine/scene/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::ObjectPool;
using engine::SceneObject;
using engine::Vec3;

constexpr Vec3 kMadeAt{1.0f, 2.0f, 3.0f};
constexpr Vec3 kMadeScale{0.5f, 0.5f, 1.0f};
constexpr float kMadeTurn = 90.0f;

// A falling slice: placed, turned and scaled by its template, with a body.
engine::Template SliceTemplate() {
  return engine::Template("Slice", [](SceneObject& slice) {
    slice.SetTag("Slice");
    slice.transform().SetLocalPosition(kMadeAt);
    slice.transform().SetLocalEulerAngles({0.0f, 0.0f, kMadeTurn});
    slice.transform().SetLocalScale(kMadeScale);
    slice.AddComponent<engine::RigidBody>();
    slice.AddChild("Label");
  });
}

// Clears the velocity that Play leaves behind; the reuse test hands it to the pool. The object
// must carry a RigidBody, as a slice built by the template does.
void StopBody(SceneObject& slice) {
  slice.GetComponent<engine::RigidBody>()->velocity = {};
}

class PoolWorld {
 public:
  // The pointers get their nullptr defaults before this body runs, so what the builder stores in
  // them stays. They point into the scene held by test.
  PoolWorld() {
    test.LoadScene([&](engine::Scene& built) {
      scene = &built;
      holder = &built.CreateObject("Holder");
      holder->AddChild("Sibling");
    });
  }

  // Plays with a slice the way a game would: moves, turns and scales it, pushes its body
  // and starts a tween on it.
  static void Play(SceneObject& slice) {
    // Position, turn, scale and velocity each end up different from what the template gives, so a
    // leftover fails a check after reuse.
    slice.transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    slice.transform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    slice.transform().SetLocalScale({3.0f, 3.0f, 3.0f});
    slice.GetComponent<engine::RigidBody>()->velocity = {5.0f, 5.0f, 0.0f};
    engine::LocalMoveAxis(slice, engine::Axis::X, 100.0f, 10.0f);
  }

  testing_support::TestEngine test;
  engine::Scene* scene = nullptr;
  SceneObject* holder = nullptr;
  engine::Template slice = SliceTemplate();
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ObjectPool, AReusedInstanceIsIndistinguishableFromANewOne) {
  for (bool underParent : {false, true}) {
    SCOPED_TRACE(underParent ? "under a parent" : "at the roots");
    PoolWorld world;
    ObjectPool pool(4, &StopBody);
    SceneObject* parent = underParent ? world.holder : nullptr;
    SceneObject& first = pool.Take(world.slice, *world.scene, parent);
    PoolWorld::Play(first);
    pool.Give(first);
    // Newcomers at the roots and under the holder take the last place while the slice is parked,
    // so the reused slice must be moved behind them to pass the sibling check.
    world.scene->CreateObject("Later");
    world.holder->AddChild("Later");
    world.test.Step();

    SceneObject& again = pool.Take(world.slice, *world.scene, parent);
    EXPECT_EQ(&again, &first) << "the parked instance is reused";
    EXPECT_EQ(again.name(), "Slice");
    EXPECT_EQ(again.tag(), "Slice");
    EXPECT_TRUE(again.ActiveInHierarchy());
    EXPECT_EQ(again.parent(), parent);
    const auto& siblings = parent != nullptr ? parent->children() : world.scene->roots();
    EXPECT_EQ(siblings.back().get(), &again) << "after its siblings, where a new one goes";
    ExpectNear(again.transform().localPosition(), kMadeAt);
    ExpectNear(again.transform().localEulerAngles(), {0.0f, 0.0f, kMadeTurn});
    ExpectNear(again.transform().localScale(), kMadeScale);
    ExpectNear(again.GetComponent<engine::RigidBody>()->velocity, {});
    // Thirty more frames give a tween that survived the park time to drag x away from 1.
    world.test.Step(30);
    EXPECT_NEAR(again.transform().localPosition().x, kMadeAt.x, 1e-5f);
    EXPECT_EQ(engine::GetTweens().runningCount(), 0u) << "the earlier tween ended with the park";
  }
}

TEST(ObjectPool, AParkedInstanceIsHiddenFromSearchesAndFromTheFramePass) {
  PoolWorld world;
  ObjectPool pool(4);
  SceneObject& slice = pool.Take(world.slice, *world.scene);
  pool.Give(slice);
  world.test.Step();
  EXPECT_FALSE(slice.ActiveInHierarchy());
  // Passing true includes inactive objects, so a parked slice stays hidden even from a search that
  // would find an ordinary inactive one.
  EXPECT_EQ(world.scene->FindByTag("Slice", true), nullptr);
  EXPECT_EQ(world.scene->FindByName("Slice", true), nullptr);
  EXPECT_TRUE(world.scene->FindObjectsOfType<engine::RigidBody>().empty());
}

TEST(ObjectPool, AGiveAfterADelayParksInTheFrameADelayedDestroyWouldTake) {
  PoolWorld world;
  ObjectPool pool(4);
  SceneObject& pooled = pool.Take(world.slice, *world.scene);
  // Made outside the pool as the yardstick: its Ref turns empty in the frame the delayed destroy
  // is carried out.
  engine::Ref<SceneObject> destroyed = &world.slice.Instantiate(*world.scene);
  pool.GiveAfter(pooled, 0.5f);
  world.scene->Destroy(*destroyed, 0.5f);
  for (int frame = 1; frame <= 40; ++frame) {
    world.test.Step();
    pool.ParkDue();
    ASSERT_EQ(pooled.activeSelf(), !destroyed.IsEmpty()) << "frame " << frame;
  }
  // The comparison in the loop would also hold if neither object ever ended, so this proves that
  // the delay ran out within the 40 frames.
  EXPECT_FALSE(pooled.activeSelf());
}

TEST(ObjectPool, KeepsAtMostItsCapacityParkedAndDoesNotGrowOverReuse) {
  PoolWorld world;
  ObjectPool pool(2);
  for (int round = 0; round < 5; ++round) {
    std::vector<SceneObject*> out;
    // Round one makes three slices. Each later round reuses the two parked ones and makes one, and
    // that make drops the member destroyed the round before: 3 - 1 + 1 = 3.
    for (int i = 0; i < 3; ++i) out.push_back(&pool.Take(world.slice, *world.scene));
    for (SceneObject* slice : out) pool.Give(*slice);
    world.test.Step();
    EXPECT_EQ(pool.parkedCount(), 2u);
    EXPECT_EQ(pool.memberCount(), 3u) << "the third is destroyed and dropped at the next make";
  }
  EXPECT_EQ(world.scene->Objects(true).size(), 2u + 2u * 2u)
      << "the holder and its sibling, and two parked slices with their labels";
}

TEST(ObjectPool, DestroysWhatItDidNotMakeAndForgetsWhatOthersDestroyed) {
  PoolWorld world;
  ObjectPool pool(4);
  engine::Ref<SceneObject> stranger = &world.slice.Instantiate(*world.scene);
  // The stranger comes from the same template, but giving it leads to destruction because this
  // pool did not make it.
  pool.Give(*stranger);
  SceneObject& parked = pool.Take(world.slice, *world.scene);
  pool.Give(parked);
  // The pool is not told of this destroy. Once the step has carried it out, the next take must
  // make a new slice and drop the old member, leaving one member and none parked.
  world.scene->Destroy(parked);
  world.test.Step();
  EXPECT_TRUE(stranger.IsEmpty());
  SceneObject& made = pool.Take(world.slice, *world.scene);
  EXPECT_TRUE(made.ActiveInHierarchy());
  EXPECT_EQ(pool.parkedCount(), 0u);
  EXPECT_EQ(pool.memberCount(), 1u);
}

}  // namespace
