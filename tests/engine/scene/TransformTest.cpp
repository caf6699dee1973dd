/*
 * Checks that world positions and scales stay right when something changes above an object whose
 * world values were already read. A table pairs each change with the expected result for the leaf,
 * and each case runs on a newly built chain of root, middle and leaf.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A grandchild's world values are kept once read: every change up its chain, made after that
// read, must still show in the next one.
TEST(Transform, WorldValuesFollowEveryChangeUpTheChainAfterBeingRead) {
  struct Chain {
    SceneObject* root;
    SceneObject* middle;
    SceneObject* leaf;
    SceneObject* other;
  };
  // The change is a plain function pointer, so its lambda can capture nothing and reaches the
  // objects through the chain passed in.
  struct Case {
    const char* name;
    void (*change)(const Chain& chain);
    Vec3 leafPosition;
    float leafScaleX;
  };
  const std::vector<Case> cases{
      {"nothing", [](const Chain&) {}, {3.0f, 0.0f, 0.0f}, 1.0f},
      {"root moved",
       [](const Chain& c) {
         c.root->transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
       },
       {3.0f, 5.0f, 0.0f},
       1.0f},
      {"root turned",
       [](const Chain& c) {
         // A quarter turn about z carries the leaf from 3 on the x axis to 3 on the y axis.
         c.root->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
       },
       {0.0f, 3.0f, 0.0f},
       1.0f},
      {"root scaled",
       [](const Chain& c) {
         // Doubles both offsets below the root: 2 * (1 + 2) = 6.
         c.root->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
       },
       {6.0f, 0.0f, 0.0f},
       2.0f},
      {"middle moved in the world",
       [](const Chain& c) {
         // The root sits at the origin, so the leaf lands at -1 + 2 = 1.
         c.middle->transform().SetPosition({-1.0f, 0.0f, 0.0f});
       },
       {1.0f, 0.0f, 0.0f},
       1.0f},
      {"middle moved to another parent",
       [](const Chain& c) { c.middle->SetParent(c.other, false); },
       {9.0f, 10.0f, 0.0f},
       3.0f},
      {"middle moved to the roots",
       [](const Chain& c) { c.middle->SetParent(nullptr, false); },
       {3.0f, 0.0f, 0.0f},
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine test;
    Chain chain{};
    test.LoadScene([&](engine::Scene& scene) {
      chain.root = &scene.CreateObject("Root");
      chain.middle = &scene.CreateObject("Middle", chain.root);
      chain.middle->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
      chain.leaf = &scene.CreateObject("Leaf", chain.middle);
      chain.leaf->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
      chain.other = &scene.CreateObject("Other");
      chain.other->transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
      // With the middle's local place kept under this parent, the leaf comes to x = 3 * (1 + 2) =
      // 9 and y = 10.
      chain.other->transform().SetLocalScale({3.0f, 1.0f, 1.0f});
    });
    // This read is what the test depends on: it makes the leaf's world values kept ones before the
    // change, so a missed update would show below.
    ExpectNear(chain.leaf->transform().position(), {3.0f, 0.0f, 0.0f});
    c.change(chain);
    ExpectNear(chain.leaf->transform().position(), c.leafPosition);
    EXPECT_NEAR(chain.leaf->transform().lossyScale().x, c.leafScaleX, 1e-4f);
    // Reading back through the kept values gives the local place again.
    ExpectNear(chain.leaf->transform().parent()->InverseTransformPoint(c.leafPosition),
               {2.0f, 0.0f, 0.0f});
  }
}

}  // namespace
