/*
 * Checks how skin states are seeded, unlocked and shown. States live in the store under one key
 * for each skin, and the controller derives from them the next character skin to unlock. The
 * chosen ids are stored as well, and the scene objects follow them at load or when the controller
 * applies them. The tests therefore compare three places: the store, the controller's fields and
 * which child objects are active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/floor/Spinner.h"
#include "tests/game/floor/LineWorld.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using game::GameController;
using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

std::vector<int> CharStates(engine::Store& store) {
  std::vector<int> states;
  for (int id = 0; id < GameController::kCharSkinCount; ++id) {
    // A key that was never written reads as 0, the same as a locked skin, so an unseeded store
    // gives a list of zeros.
    states.push_back(store.GetInt(GameController::CharSkinStateKey(id), 0));
  }
  return states;
}

std::vector<int> BladeStates(engine::Store& store) {
  std::vector<int> states;
  for (int id = 0; id < GameController::kBladeSkinCount; ++id) {
    states.push_back(store.GetInt(GameController::BladeSkinStateKey(id), 0));
  }
  return states;
}

// Seeding writes only the first three character skins and the three blades. In the last row skin 1
// drops from 2 to 1, while skin 5 keeps its earlier 1. The next skin to unlock is the lowest id
// whose state is 0, which is 1 in the later start row even though skin 4 is already at 2.
TEST(SkinSeeding, SeedsTheStatesOncePerInstallWithTheShopOn) {
  struct Case {
    const char* name;
    bool shopEnabled;
    std::vector<std::pair<std::string, int>> stored;
    std::vector<int> chars;
    std::vector<int> blades;
    int nextToUnlock;
  };
  const std::vector<Case> cases{
      {"a fresh install", true, {}, {2, 1, 1, 0, 0, 0, 0, 0, 0}, {2, 1, 1}, 3},
      {"the shop off seeds nothing", false, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0},
      {"a later start keeps the states",
       true,
       {{"SkinStateSetted", 1}, {"CharSkinState_0", 2}, {"CharSkinState_4", 2}},
       {2, 0, 0, 0, 2, 0, 0, 0, 0},
       {0, 0, 0},
       1},
      {"the first seeding overwrites earlier states",
       true,
       {{"CharSkinState_1", 2}, {"CharSkinState_5", 1}},
       {2, 1, 1, 0, 0, 1, 0, 0, 0},
       {2, 1, 1},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOptions options;
    options.switches = {{"shopEnabled", c.shopEnabled}};
    for (const auto& [key, value] : c.stored) options.store->SetInt(key, value);
    SpinnerWorld world(std::move(options));
    world.Step();
    EXPECT_EQ(CharStates(world.store()), c.chars);
    EXPECT_EQ(BladeStates(world.store()), c.blades);
    EXPECT_EQ(world.controller().spinCharSkinIDNextToUnlock, c.nextToUnlock);
    // With the shop off the flag stays unset, so a later start with the shop on can still seed.
    EXPECT_EQ(world.store().GetInt("SkinStateSetted", 0), c.shopEnabled ? 1 : 0);
  }
}

// Skins 0 to 6 start at state 1, which leaves 7 and 8 of the nine locked. Each call raises one of
// them, and after the second the next id is -1. A further call must then leave every state as it
// is.
TEST(SkinStates, TheNextLockedSkinBecomesBuyableUntilNoneIsLeft) {
  WorldOptions options;
  for (int id = 0; id < 7; ++id) options.store->SetInt(GameController::CharSkinStateKey(id), 1);
  SpinnerWorld world(std::move(options));
  world.Step();
  GameController& controller = world.controller();
  EXPECT_EQ(controller.spinCharSkinIDNextToUnlock, 7);
  controller.SetNextSpinnerCharSkinToBuyable();
  EXPECT_EQ(world.store().GetInt("CharSkinState_7", 0), 1);
  EXPECT_EQ(controller.spinCharSkinIDNextToUnlock, 8);
  controller.SetNextSpinnerCharSkinToBuyable();
  EXPECT_EQ(controller.spinCharSkinIDNextToUnlock, -1);
  const std::vector<int> before = CharStates(world.store());
  controller.SetNextSpinnerCharSkinToBuyable();
  EXPECT_EQ(CharStates(world.store()), before);
  EXPECT_EQ(controller.spinCharSkinIDNextToUnlock, -1);
}

// Returns the index of the first active child, or -1 if none is active. The place must hold a
// spinner, because its pointer is used unchecked.
int ShownSkin(game::SpinnerPlace& place) {
  const auto& skins = place.GetSpinner()->character->children();
  for (std::size_t i = 0; i < skins.size(); ++i) {
    if (skins[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

TEST(SkinChoice, AStoredChoiceShowsOnEverySpinnerOnlyOnceApplied) {
  SpinnerWorld world;
  world.Step();
  world.Fill({1, 0, 3, 2});
  GameController::SetSpinnnerCharSkinPrefs(2);
  EXPECT_EQ(ShownSkin(world.place(0)), 0) << "storing alone changes nothing on screen";
  world.controller().SetSpinnerCharSkin();
  EXPECT_EQ(world.controller().spinCharSkinID, 2);
  // Slot 1 was filled with 0 and has no spinner to look at, so it is left out.
  for (int slot : {0, 2, 3}) EXPECT_EQ(ShownSkin(world.place(slot)), 2) << slot;
  world.Reload();
  // The reload starts with new spinners, so the skin seen here can only come from the stored
  // choice.
  world.Fill({1});
  EXPECT_EQ(ShownSkin(world.place(0)), 2) << "the choice survives a scene load";
}

// Only ids 0 to 2 have a blade. With 3 or -4 stored the first blade shows, but bladeSkinID and the
// store keep the number as it was; code that needs an index has to ask ShownBladeSkinID.
TEST(SkinChoice, TheChosenBladeShowsAtStartAndAnIdOutOfRangeShowsTheFirst) {
  struct Case {
    int stored;
    int shown;
  };
  for (const Case& c : std::vector<Case>{{2, 2}, {1, 1}, {3, 0}, {-4, 0}}) {
    SCOPED_TRACE(c.stored);
    line_test::LineOptions options;
    options.store->SetInt("BladeSkinID", c.stored);
    line_test::LineWorld world(std::move(options));
    world.Step();
    // All three blades are checked, so a second one left active fails as well.
    for (int id = 0; id < 3; ++id) {
      EXPECT_EQ(world.fabric().blades[static_cast<std::size_t>(id)]->activeSelf(), id == c.shown);
    }
    EXPECT_EQ(world.controller().bladeSkinID, c.stored);
    EXPECT_EQ(world.controller().ShownBladeSkinID(), c.shown);
    EXPECT_EQ(world.store().GetInt("BladeSkinID", 0), c.stored) << "the stored id is kept";
  }
}

}  // namespace
