/*
 * Runs rigid bodies against box colliders and each other in a stepped test engine, and checks
 * where they end up, when they fall asleep and what wakes them. Tests build a world, let it settle
 * for a number of 1/60 s frames, make one change, step again and compare positions with values
 * worked out from sizes and radii. A body's position is its centre, so one at rest lies its radius
 * above the surface under it. Many checks start from a sleeping body, which must first be given
 * enough frames to settle.
 */
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::ForceMode;
using engine::RigidBody;
using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

// Pushes its body once, on its first frame.
class Launcher : public engine::Component {
 public:
  Vec3 push;

 protected:
  void OnFirstFrame() override {
    object().GetComponent<RigidBody>()->AddForce(push, ForceMode::VelocityChange);
  }
};

TEST(RigidBody, AOneOffForceChangesTheVelocityByItsMode) {
  struct Case {
    ForceMode mode;
    float mass;
    Vec3 expected;
  };
  // For a push of 200 along x, Force gives 200 * 0.02 / 1 = 4 at mass 1 and 2 at mass 2, Impulse
  // gives 200 / 2 = 100, and VelocityChange gives the full 200 whatever the mass.
  const std::vector<Case> cases{
      {ForceMode::Force, 1.0f, {4.0f, 0.6f, 0.02f}},  // one fixed step of 0.02 s
      {ForceMode::Force, 2.0f, {2.0f, 0.3f, 0.01f}},
      {ForceMode::Impulse, 2.0f, {100.0f, 15.0f, 0.5f}},
      {ForceMode::VelocityChange, 2.0f, {200.0f, 30.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " mass " + std::to_string(c.mass));
    testing_support::TestEngine test;
    RigidBody* body = nullptr;
    test.LoadScene([&](engine::Scene& scene) {
      body = &scene.CreateObject("Body").AddComponent<RigidBody>();
    });
    body->mass = c.mass;
    body->velocity = {0.0f, 0.0f, 0.0f};
    body->AddForce({200.0f, 30.0f, 1.0f}, c.mode);
    // No frame is stepped between the push and these reads: AddForce must change the velocity at
    // once, not store the force for the next physics step.
    EXPECT_FLOAT_EQ(body->velocity.x, c.expected.x);
    EXPECT_FLOAT_EQ(body->velocity.y, c.expected.y);
    EXPECT_FLOAT_EQ(body->velocity.z, c.expected.z);
  }
}

TEST(RigidBody, ADefaultForceLeavesMassOneAndTheDefaultMode) {
  // This body belongs to no object or scene, so AddForce has to work without either.
  RigidBody body;
  body.AddForce({200.0f, 30.0f, 0.0f});
  EXPECT_FLOAT_EQ(body.velocity.x, 4.0f);
  EXPECT_FLOAT_EQ(body.velocity.y, 0.6f);
}

// Bodies and colliders in one scene, stepped by the engine.
class PhysicsWorld {
 public:
  PhysicsWorld() {
    // The scene starts empty and its pointer is kept, so that tests can add bodies and colliders
    // later, even between steps.
    test.LoadScene([&](engine::Scene& scene) { this->scene = &scene; });
  }

  RigidBody& AddBody(Vec3 at) {
    SceneObject& object = scene->CreateObject("Body");
    object.transform().SetPosition(at);
    return object.AddComponent<RigidBody>();
  }

  engine::BoxCollider& AddSolid(Vec3 at, engine::Vec2 size) {
    SceneObject& object = scene->CreateObject("Solid");
    object.transform().SetPosition(at);
    auto& solid = object.AddComponent<engine::BoxCollider>();
    solid.size = size;
    return solid;
  }

  testing_support::TestEngine test;
  engine::Scene* scene = nullptr;
};

TEST(PhysicsStep, GravityPullsMovingBodiesEveryFrameButNotKinematicOnes) {
  PhysicsWorld world;
  RigidBody& falling = world.AddBody({0.0f, 5.0f, 0.0f});
  RigidBody& floating = world.AddBody({1.0f, 5.0f, 0.0f});
  floating.useGravity = false;
  floating.velocity = {1.0f, 0.0f, 0.0f};
  RigidBody& held = world.AddBody({2.0f, 5.0f, 0.0f});
  held.isKinematic = true;
  world.test.Step(60);
  // Sixty frames gain 60 * 9.81 / 60 = 9.81 of speed. The drop is 9.81 * (1 + 2 + ... + 60) / 3600
  // = 9.81 * 61 / 120, about 4.99; moving before gaining speed would give about 4.82, outside the
  // tolerance below.
  EXPECT_NEAR(falling.velocity.y, -9.81f, 1e-3f);
  // Semi-implicit steps: the speed is gained before each move.
  EXPECT_NEAR(falling.object().transform().position().y, 5.0f - 9.81f * 61.0f / 120.0f, 1e-2f);
  EXPECT_NEAR(floating.object().transform().position().x, 2.0f, 1e-4f);
  EXPECT_EQ(held.object().transform().position(), (Vec3{2.0f, 5.0f, 0.0f}));
}

TEST(PhysicsStep, RunsAfterTheComponentPassOfTheSameFrame) {
  PhysicsWorld world;
  RigidBody& body = world.AddBody({0.0f, 0.0f, 0.0f});
  body.useGravity = false;
  // The push can be set after the component is added because Launcher reads it on its first frame.
  // A speed of 60 for one frame of 1/60 s moves the body by 1; had physics run before the
  // components, it would still be at 0 after the single step.
  body.object().AddComponent<Launcher>().push = {60.0f, 0.0f, 0.0f};
  world.test.Step();
  EXPECT_NEAR(body.object().transform().position().x, 1.0f, 1e-4f);
}

TEST(PhysicsStep, BodiesStopOnCollidersAndBounceByTheirBounciness) {
  struct Case {
    float bounciness;
    bool hidden;
    float restY;  // NAN-free marker: below -10 means it fell through
  };
  // The floor is 1 high and centred on 0, so its top is at 0.5 and a body of radius 0.1 rests at
  // 0.6. The -100 is a marker and not an expected height: three seconds of free fall from 3 end
  // near -41.
  const std::vector<Case> cases{{0.0f, false, 0.6f}, {0.4f, false, 0.6f}, {0.0f, true, -100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bounciness) + (c.hidden ? " hidden floor" : ""));
    PhysicsWorld world;
    engine::BoxCollider& floor = world.AddSolid({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f});
    if (c.hidden) floor.object().SetActive(false);
    RigidBody& body = world.AddBody({0.0f, 3.0f, 0.0f});
    body.radius = 0.1f;
    body.bounciness = c.bounciness;
    float highestAfterTouch = -1.0f;
    bool touched = false;
    for (int frame = 0; frame < 180; ++frame) {
      world.test.Step();
      float y = body.object().transform().position().y;
      if (y <= 0.6f + 1e-4f) touched = true;
      // Heights count from the first touch on; otherwise the start at 3 would pass for a bounce.
      if (touched) highestAfterTouch = std::max(highestAfterTouch, y);
    }
    float y = body.object().transform().position().y;
    if (c.restY < -10.0f) {
      EXPECT_LT(y, -10.0f);
      continue;
    }
    EXPECT_NEAR(y, c.restY, 1e-3f) << "resting on the top, its radius above it";
    EXPECT_NEAR(body.velocity.y, 0.0f, 0.2f);
    if (c.bounciness > 0.0f) {
      EXPECT_GT(highestAfterTouch, 0.7f) << "it bounced";
    } else {
      EXPECT_NEAR(highestAfterTouch, 0.6f, 1e-3f) << "it stopped dead";
    }
  }
}

TEST(PhysicsStep, AWallStopsASidewaysFlight) {
  PhysicsWorld world;
  world.AddSolid({2.0f, 0.0f, 0.0f}, {0.2f, 4.0f});
  RigidBody& body = world.AddBody({0.0f, 0.0f, 0.0f});
  body.useGravity = false;
  body.radius = 0.1f;
  body.AddForce({200.0f, 0.0f, 0.0f});
  world.test.Step(60);
  // The wall is 0.2 thick and centred on 2, so its near face is at 1.9 and the centre stops one
  // radius short of it, at 1.8. At the speed of 4 that the force gives, the body would have
  // reached 4 without the wall.
  EXPECT_NEAR(body.object().transform().position().x, 1.8f, 1e-4f);
  EXPECT_EQ(body.velocity.x, 0.0f);
}

TEST(PhysicsStep, BodiesThatTouchBodiesMakeRoomForEachOtherOthersOverlap) {
  struct Case {
    bool touches;
    float apartAtLeast;
    float apartAtMost;
  };
  // Two circles of radius 0.1 dropped onto one spot of a floor: the upper one rolls off the
  // lower one and both come to rest side by side, or they end in one place.
  const std::vector<Case> cases{{true, 0.19f, 1.0f}, {false, 0.0f, 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touches ? "touching" : "passing");
    PhysicsWorld world;
    world.AddSolid({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f});
    std::vector<RigidBody*> bodies;
    // The upper body starts 0.01 to the side, which gives it a direction to roll off; stacked
    // exactly, it could stay balanced on the lower one.
    for (Vec3 at : {Vec3{0.0f, 1.0f, 0.0f}, Vec3{0.01f, 1.5f, 0.0f}}) {
      RigidBody& body = world.AddBody(at);
      body.radius = 0.1f;
      body.touchesBodies = c.touches;
      bodies.push_back(&body);
    }
    world.test.Step(180);
    Vec3 a = bodies[0]->object().transform().position();
    Vec3 b = bodies[1]->object().transform().position();
    EXPECT_NEAR(a.y, 0.6f, 0.01f);
    EXPECT_NEAR(b.y, 0.6f, 0.01f);
    EXPECT_GE(std::abs(b.x - a.x), c.apartAtLeast);
    EXPECT_LE(std::abs(b.x - a.x), c.apartAtMost);
  }
}

// A body lying still meets the same inputs every frame; a change to its floor or to its own
// settings must still reach it.
TEST(PhysicsStep, ABodyAtRestFollowsChangesToItsFloorAndItself) {
  struct Case {
    const char* name;
    void (*change)(engine::BoxCollider& floor, RigidBody& body);
    float restY;
  };
  // The rest heights are floor centre + half its height + radius: raised 0.3 + 0.5 + 0.1 = 0.9,
  // grown 0 + 1 + 0.1 = 1.1, larger radius 0 + 0.5 + 0.3 = 0.8. In each of these the body is
  // suddenly inside the floor and has to be lifted out; with the floor hidden it falls.
  const std::vector<Case> cases{
      {"floor raised",
       [](engine::BoxCollider& floor, RigidBody&) {
         floor.object().transform().SetPosition({0.0f, 0.3f, 0.0f});
       },
       0.9f},
      {"floor grown",
       [](engine::BoxCollider& floor, RigidBody&) {
         floor.size = {4.0f, 2.0f};
       },
       1.1f},
      {"radius grown", [](engine::BoxCollider&, RigidBody& body) { body.radius = 0.3f; }, 0.8f},
      {"floor hidden",
       [](engine::BoxCollider& floor, RigidBody&) { floor.object().SetActive(false); }, -100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    engine::BoxCollider& floor = world.AddSolid({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f});
    RigidBody& body = world.AddBody({0.0f, 1.0f, 0.0f});
    body.radius = 0.1f;
    world.test.Step(120);
    // The change only tests a resting body if the body has really settled, so the case stops here
    // when it has not.
    ASSERT_NEAR(body.object().transform().position().y, 0.6f, 1e-4f);
    c.change(floor, body);
    world.test.Step(120);
    float y = body.object().transform().position().y;
    if (c.restY < -10.0f) {
      EXPECT_LT(y, -10.0f);
    } else {
      EXPECT_NEAR(y, c.restY, 1e-3f);
    }
  }
}

// A collider's bounds are kept between reads; every change that moves them must show.
TEST(BoxCollider, KeptBoundsFollowTheColliderItsParentAndItsShape) {
  testing_support::TestEngine test;
  SceneObject* parent = nullptr;
  engine::BoxCollider* solid = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    parent = &scene.CreateObject("parent");
    solid = &scene.CreateObject("solid", parent).AddComponent<engine::BoxCollider>();
    solid->size = {2.0f, 1.0f};
  });
  struct Case {
    const char* name;
    std::function<void()> change;
    engine::Vec2 min;
    engine::Vec2 max;
  };
  // The cases share one collider and build on each other, so their order matters. With the parent
  // at x = 3 and scaled by 2, the 2 by 1 box spans 1 to 5 and -1 to 1. A centre of 1 lifts it by
  // 2, to 1 to 3; the size of 1 by 1 narrows x to 2 to 4; the local move of -1 lowers it by 2
  // again.
  const std::vector<Case> cases{
      {"as made", [] {}, {-1.0f, -0.5f}, {1.0f, 0.5f}},
      {"the parent moves", [&] { parent->transform().SetPosition({3.0f, 0.0f, 0.0f}); },
       {2.0f, -0.5f}, {4.0f, 0.5f}},
      {"the parent grows", [&] { parent->transform().SetLocalScale({2.0f, 2.0f, 1.0f}); },
       {1.0f, -1.0f}, {5.0f, 1.0f}},
      {"the centre moves", [&] { solid->center = {0.0f, 1.0f}; }, {1.0f, 1.0f}, {5.0f, 3.0f}},
      {"the size changes", [&] { solid->size = {1.0f, 1.0f}; }, {2.0f, 1.0f}, {4.0f, 3.0f}},
      {"the collider itself moves",
       [&] { solid->object().transform().SetLocalPosition({0.0f, -1.0f, 0.0f}); },
       {2.0f, -1.0f}, {4.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // Reading the bounds in every case also leaves kept ones behind, which the next case's change
    // must then outdate.
    engine::BoxCollider::Bounds bounds = solid->WorldBounds();
    EXPECT_NEAR(bounds.min.x, c.min.x, 1e-5f);
    EXPECT_NEAR(bounds.min.y, c.min.y, 1e-5f);
    EXPECT_NEAR(bounds.max.x, c.max.x, 1e-5f);
    EXPECT_NEAR(bounds.max.y, c.max.y, 1e-5f);
  }
}

// A body dropped onto a floor, left until it sleeps.
struct RestingBody {
  PhysicsWorld world;
  engine::BoxCollider* floor = nullptr;
  RigidBody* body = nullptr;

  // Drops the body 0.4 onto the floor and steps two seconds. Nothing is checked here, so tests
  // assert IsSleeping before they rely on it.
  explicit RestingBody(bool touches = false) {
    floor = &world.AddSolid({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f});
    body = &world.AddBody({0.0f, 1.0f, 0.0f});
    body->radius = 0.1f;
    body->bounciness = 0.35f;
    body->touchesBodies = touches;
    world.test.Step(120);
  }
  Vec3 at() const { return body->object().transform().position(); }
};

TEST(PhysicsStep, ABodyAtRestFallsAsleepAndLiesStill) {
  RestingBody rest;
  ASSERT_TRUE(rest.body->IsSleeping());
  Vec3 slept = rest.at();
  EXPECT_NEAR(slept.y, 0.6f, 1e-4f);
  EXPECT_EQ(rest.body->velocity, Vec3{});
  rest.world.test.Step(300);
  EXPECT_TRUE(rest.body->IsSleeping());
  // Compared exactly and not within a tolerance: a sleeping body must not drift at all, however
  // little, over 300 frames.
  EXPECT_EQ(rest.at(), slept);
}

TEST(PhysicsStep, AMovingBodyStaysAwake) {
  PhysicsWorld world;
  RigidBody& flying = world.AddBody({0.0f, 0.0f, 0.0f});
  flying.useGravity = false;
  flying.velocity = {RigidBody::kSleepSpeed * 2.0f, 0.0f, 0.0f};
  world.test.Step(300);
  EXPECT_FALSE(flying.IsSleeping());
  // Twice the sleep speed for 300 frames, or 5 s, covers 10 times the sleep speed.
  EXPECT_NEAR(flying.object().transform().position().x, RigidBody::kSleepSpeed * 10.0f, 1e-3f);
}

// Every way a sleeping body is woken, and where it goes from there.
TEST(PhysicsStep, ASleepingBodyWakesWhenItsWorldOrItselfChanges) {
  struct Case {
    const char* name;
    void (*wake)(RestingBody& rest);
    bool (*landed)(const RestingBody& rest);
  };
  auto fellThrough = [](const RestingBody& rest) { return rest.at().y < -10.0f; };
  // Where each change must lead: moving the floor to 0.2 puts its top at 0.7 and the body at 0.8,
  // and moving it to -0.5 puts them at 0 and 0.1. The force of 50 gives a sideways speed of 50 *
  // 0.02 = 1. A body thrown or moved upwards comes down to 0.6 again, and one without a floor
  // falls past -10.
  const std::vector<Case> cases{
      {"velocity set",
       [](RestingBody& rest) {
         rest.body->velocity = {0.0f, 3.0f, 0.0f};
       },
       [](const RestingBody& rest) { return std::abs(rest.at().y - 0.6f) < 1e-3f; }},
      {"force added",
       [](RestingBody& rest) {
         rest.body->AddForce({50.0f, 0.0f, 0.0f});
       },
       [](const RestingBody& rest) { return rest.at().x > 0.1f; }},
      {"moved by code",
       [](RestingBody& rest) {
         rest.body->object().transform().SetPosition({1.0f, 2.0f, 0.0f});
       },
       [](const RestingBody& rest) {
         return std::abs(rest.at().y - 0.6f) < 1e-3f && rest.at().x == 1.0f;
       }},
      {"floor moved up",
       [](RestingBody& rest) {
         rest.floor->object().transform().SetPosition({0.0f, 0.2f, 0.0f});
       },
       [](const RestingBody& rest) { return std::abs(rest.at().y - 0.8f) < 1e-3f; }},
      {"floor moved down",
       [](RestingBody& rest) {
         rest.floor->object().transform().SetPosition({0.0f, -0.5f, 0.0f});
       },
       [](const RestingBody& rest) { return std::abs(rest.at().y - 0.1f) < 1e-3f; }},
      {"floor hidden", [](RestingBody& rest) { rest.floor->object().SetActive(false); },
       fellThrough},
      {"floor switched off", [](RestingBody& rest) { rest.floor->SetEnabled(false); }, fellThrough},
      {"floor destroyed",
       [](RestingBody& rest) { rest.world.scene->Destroy(rest.floor->object()); }, fellThrough},
      {"gravity switched on after sleeping without it",
       [](RestingBody& rest) {
         // The floor goes first and the body falls asleep hanging in the air, so that switching
         // gravity on is the one change left to wake it.
         rest.floor->object().SetActive(false);
         rest.body->useGravity = false;
         rest.world.test.Step(60);
         // A fatal assertion returns from the function it stands in, here just the lambda; the
         // test itself goes on.
         ASSERT_TRUE(rest.body->IsSleeping());
         rest.body->useGravity = true;
       },
       fellThrough},
      {"shown again with a velocity",
       [](RestingBody& rest) {
         rest.body->object().SetActive(false);
         // The velocity is set while the object is hidden and must still count when it is shown
         // again.
         rest.body->velocity = {0.0f, 2.0f, 0.0f};
         rest.body->object().SetActive(true);
       },
       [](const RestingBody& rest) { return std::abs(rest.at().y - 0.6f) < 1e-3f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestingBody rest;
    ASSERT_TRUE(rest.body->IsSleeping());
    c.wake(rest);
    // Taken after the change, so that a body moved by code must also move on from its new place to
    // pass.
    Vec3 before = rest.at();
    // A destroyed object goes at the end of its frame.
    rest.world.test.Step(2);
    EXPECT_FALSE(rest.body->IsSleeping());
    EXPECT_NE(rest.at(), before) << "it moved at once";
    rest.world.test.Step(120);
    EXPECT_TRUE(c.landed(rest)) << rest.at().x << ", " << rest.at().y;
  }
}

TEST(PhysicsStep, ASleepingBodyIsAFixedObstacleUntilStruckOrLeftWithoutSupport) {
  struct Case {
    const char* name;
    Vec3 upperStart;
    bool lowerWakes;
  };
  // The upper body starts touching the lower one or falls onto it from 1.5 above.
  const std::vector<Case> cases{{"laid on it", {0.0f, 0.8f, 0.0f}, false},
                                {"dropped on it", {0.0f, 2.3f, 0.0f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestingBody rest(true);
    ASSERT_TRUE(rest.body->IsSleeping());
    RigidBody& upper = rest.world.AddBody(c.upperStart);
    upper.radius = 0.1f;
    upper.touchesBodies = true;
    bool woke = false;
    for (int frame = 0; frame < 60; ++frame) {
      rest.world.test.Step();
      // Looked at after every frame, because a struck body may be asleep again by the end of the
      // loop.
      woke = woke || !rest.body->IsSleeping();
    }
    EXPECT_EQ(woke, c.lowerWakes);
    rest.world.test.Step(120);
    EXPECT_TRUE(rest.body->IsSleeping());
    EXPECT_TRUE(upper.IsSleeping());
    // Nudged off the top of the lower body, to rest beside it.
    Vec3 lower = rest.at();
    Vec3 top = upper.object().transform().position();
    EXPECT_NEAR(lower.y, 0.6f, 1e-3f);
    // The distance between centres works for a body beside the lower one as well as on top of it;
    // 0.199 allows an overlap of 0.001 in two radii.
    EXPECT_GE((top - lower).Length(), 0.199f);
  }
}

TEST(PhysicsStep, ABodyRestingOnASleepingOneFallsWhenThatOneGoes) {
  struct Case {
    const char* name;
    void (*takeAway)(engine::Scene& scene, RigidBody& lower);
  };
  // In the first case the lower body stays on the floor, which reaches to 2, but 1.5 to the side,
  // where it no longer holds the upper one up.
  const std::vector<Case> cases{
      {"moved away",
       [](engine::Scene&, RigidBody& lower) {
         lower.object().transform().SetPosition({1.5f, 0.6f, 0.0f});
       }},
      {"hidden", [](engine::Scene&, RigidBody& lower) { lower.object().SetActive(false); }},
      {"destroyed", [](engine::Scene& scene, RigidBody& lower) { scene.Destroy(lower.object()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.AddSolid({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f});
    // Two bodies stacked exactly, so that the upper one balances on the lower one.
    std::vector<RigidBody*> stack;
    for (float y : {0.6f, 0.8f}) {
      RigidBody& body = world.AddBody({0.0f, y, 0.0f});
      body.radius = 0.1f;
      body.touchesBodies = true;
      stack.push_back(&body);
    }
    world.test.Step(60);
    ASSERT_TRUE(stack[0]->IsSleeping() && stack[1]->IsSleeping());
    ASSERT_NEAR(stack[1]->object().transform().position().y, 0.8f, 1e-3f);
    c.takeAway(*world.scene, *stack[0]);
    world.test.Step(120);
    // With its support gone the upper body drops by one diameter, from 0.8 to the lower body's old
    // height of 0.6. It was asleep, so it must first be woken by a change to a body and not to a
    // collider.
    EXPECT_NEAR(stack[1]->object().transform().position().y, 0.6f, 1e-3f);
  }
}

TEST(PhysicsStep, AHeapInABoxComesToRestInsideIt) {
  struct Case {
    int bodies;
    float wallHeight;
    // How much higher each body is dropped than the one before, to stay above the heap.
    float rise;
    int framesBetweenDrops;
  };
  // A low heap, and one forty-five bodies deep fed as fast as the line cuts.
  for (Case c : {Case{50, 6.4f, 0.0f, 6}, Case{200, 22.0f, 0.08f, 2}}) {
    SCOPED_TRACE(c.bodies);
    PhysicsWorld world;
    // A box as wide as four and a half bodies, its walls as thick as a body.
    world.AddSolid({0.0f, -0.2f, 0.0f}, {2.0f, 0.4f});
    for (float side : {-1.0f, 1.0f}) {
      // A wall centred 1.08 out and 0.4 thick has its inner face at 0.88, the limit checked below.
      // It starts at -0.2, inside the floor slab, so no gap is left in the corners.
      world.AddSolid({side * 1.08f, c.wallHeight * 0.5f - 0.2f, 0.0f}, {0.4f, c.wallHeight});
    }
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < c.bodies; ++i) {
      float y = 5.0f + c.rise * static_cast<float>(i);
      // The starts step from -0.5 to 0.462 and repeat after 27 bodies, which spreads the heap
      // without random numbers and keeps every run the same.
      RigidBody& body = world.AddBody({-0.5f + 0.037f * static_cast<float>(i % 27), y, 0.0f});
      body.radius = 0.2f;
      body.bounciness = 0.35f;
      body.touchesBodies = true;
      bodies.push_back(&body);
      world.test.Step(c.framesBetweenDrops);
    }
    world.test.Step(600);
    std::vector<Vec3> rested;
    for (RigidBody* body : bodies) {
      Vec3 at = body->object().transform().position();
      // Sleep is required of every body in the heap: one pair that keeps pushing at each other
      // would fail here.
      EXPECT_TRUE(body->IsSleeping()) << at.x << ", " << at.y;
      EXPECT_TRUE(at.y > 0.0f && std::abs(at.x) < 0.88f) << "inside: " << at.x << ", " << at.y;
      rested.push_back(at);
    }
    world.test.Step(60);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      // Another second must leave each position exactly as it was, so the heap is truly still and
      // not just slow.
      EXPECT_EQ(bodies[i]->object().transform().position(), rested[i]);
    }
  }
}

}  // namespace
