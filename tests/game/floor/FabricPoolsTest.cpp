// The line reuses its cut parts and money popups: a reused one must play as a new one would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/floor/Fabric.h"
#include "tests/game/floor/LineWorld.h"

namespace {

using line_test::LineOptions;
using line_test::LineWorld;

std::unique_ptr<LineWorld> LineWith(float cutTimerBase, int slots) {
  LineOptions options;
  options.store->SetFloat("CutTimerBase_1", cutTimerBase);
  options.store->SetInt("CandyLevel_1", 3);
  options.store->SetInt("CandyCount_1", slots);
  for (int i = 0; i < slots; ++i) options.store->SetInt("Candy_Type_1_" + std::to_string(i), 1);
  auto world = std::make_unique<LineWorld>(std::move(options));
  world->Step();
  return world;
}

// What the line, the sale and the physics read of a part.
struct PartState {
  std::string name;
  std::string tag;
  bool active;
  bool lastRoot;
  engine::Vec3 position;
  engine::Vec3 euler;
  engine::Vec3 scale;
  engine::Vec3 velocity;
};

PartState StateOf(engine::SceneObject& part) {
  const auto& roots = part.scene().roots();
  return {part.name(),
          part.tag(),
          part.ActiveInHierarchy(),
          part.parent() == nullptr && roots.back().get() == &part,
          part.transform().position(),
          part.transform().localEulerAngles(),
          part.transform().localScale(),
          part.GetComponent<engine::RigidBody>()->velocity};
}

void ExpectSame(const PartState& reused, const PartState& fresh) {
  EXPECT_EQ(reused.name, fresh.name);
  EXPECT_EQ(reused.tag, fresh.tag);
  EXPECT_EQ(reused.active, fresh.active);
  EXPECT_EQ(reused.lastRoot, fresh.lastRoot);
  for (auto [a, b] : {std::pair{reused.position, fresh.position}, {reused.euler, fresh.euler},
                      {reused.scale, fresh.scale}, {reused.velocity, fresh.velocity}}) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
  }
}

std::vector<engine::SceneObject*> Parts(LineWorld& world) {
  return world.scene().FindAllByTag("CandyPart");
}

// What one run saw of the second cut's part: cut once, pause the line for two seconds (selling
// the box meanwhile, if asked), cut again, and let the part fall for a third of a second.
struct SecondCut {
  bool sameObjectAsFirst;
  std::size_t partsOut;
  PartState atCut;
  PartState falling;
};

SecondCut CutPauseCut(bool sell) {
  auto world = LineWith(1.0f, 1);
  world->random->floats = {0.5f, 1.0f, 1.0f, -0.25f, 1.0f, 1.0f};
  EXPECT_TRUE(world->StepToNextCut());
  engine::SceneObject* first = Parts(*world).back();
  world->fabric().started = false;
  if (sell) world->fabric().SellBox();
  world->Wait(2.0);
  world->fabric().started = true;
  EXPECT_TRUE(world->StepToNextCut());
  engine::SceneObject* second = Parts(*world).back();
  SecondCut seen{second == first, Parts(*world).size(), StateOf(*second), {}};
  world->Step(20);
  seen.falling = StateOf(*second);
  return seen;
}

TEST(PartReuse, ASoldPartCutAgainLandsAsANewPartWould) {
  // One game at a time: its managers are single-instance.
  const SecondCut reused = CutPauseCut(true);
  const SecondCut fresh = CutPauseCut(false);
  EXPECT_TRUE(reused.sameObjectAsFirst) << "the sold part came back";
  EXPECT_FALSE(fresh.sameObjectAsFirst);
  EXPECT_EQ(reused.partsOut, 1u);
  ExpectSame(reused.atCut, fresh.atCut);
  ExpectSame(reused.falling, fresh.falling);
}

TEST(PopupReuse, AParkedPartValuePopupShowsTheNextValueAtItsOwnNewPlace) {
  auto world = LineWith(1.0f, 1);
  game::Fabric& line = world->fabric();
  // The sideways push, then the popup's offsets, for each of two cuts.
  world->random->floats = {0.0f, 1.0f, 1.25f, 0.0f, 0.8f, -0.5f};
  ASSERT_TRUE(world->StepToNextCut());
  ASSERT_EQ(world->Popups("PlusOne").size(), 1u);
  engine::SceneObject* first = world->Popups("PlusOne").front();
  line.started = false;
  world->Wait(1.05);
  EXPECT_TRUE(world->Popups("PlusOne").empty()) << "parked after its second";
  EXPECT_FALSE(first->activeSelf());

  line.candyPartValue = 12.5;
  line.started = true;
  ASSERT_TRUE(world->StepToNextCut());
  ASSERT_EQ(world->Popups("PlusOne").size(), 1u);
  engine::SceneObject& popup = *world->Popups("PlusOne").front();
  EXPECT_EQ(&popup, first) << "the parked popup came back";
  EXPECT_TRUE(popup.ActiveInHierarchy());
  EXPECT_EQ(line.object().children().back().get(), &popup) << "after the line's other children";
  EXPECT_EQ(world->LastPopupText("PlusOne"), "+$12.5");
  // The template's place plus this cut's offsets, not the last one's.
  EXPECT_FLOAT_EQ(popup.transform().localPosition().x, 0.8f);
  EXPECT_FLOAT_EQ(popup.transform().localPosition().y, -0.5f);
}

TEST(PartReuse, AMinuteOfCutsAndSalesMakesNoMoreObjectsOnceWarm) {
  // Three slots cutting every 0.08 s into boxes of ten: a sale every few tenths of a second,
  // a part-value popup for every slot at most every 0.15 s.
  auto world = LineWith(0.08f, 3);
  world->Wait(10.0);
  // Parts are roots and popups the line's children, out or parked (the challenge popups that
  // the sales earn go to the interface).
  auto made = [&] {
    return world->scene().roots().size() + world->fabric().object().children().size();
  };
  const std::size_t warm = made();
  std::size_t most = 0;
  for (int second = 0; second < 50; ++second) {
    world->Wait(1.0);
    most = std::max(most, made());
  }
  EXPECT_LE(most, warm);
  EXPECT_GE(world->fabric().boxCount, 50) << "the line kept selling";
}

}  // namespace
