#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    EXPECT_FLOAT_EQ(body->velocity.x, c.expected.x);
    EXPECT_FLOAT_EQ(body->velocity.y, c.expected.y);
    EXPECT_FLOAT_EQ(body->velocity.z, c.expected.z);
  }
}

TEST(RigidBody, ADefaultForceLeavesMassOneAndTheDefaultMode) {
  RigidBody body;
  body.AddForce({200.0f, 30.0f, 0.0f});
  EXPECT_FLOAT_EQ(body.velocity.x, 4.0f);
  EXPECT_FLOAT_EQ(body.velocity.y, 0.6f);
}

// Bodies and colliders in one scene, stepped by the engine.
class PhysicsWorld {
 public:
  PhysicsWorld() {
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

}  // namespace
