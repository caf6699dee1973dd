/*
 * Checks a spinner from its arrival in a slot to its turning: the values and models that follow
 * from its level, the character skin, the fall onto its place, the rate under boosts and the speed
 * icons. A test plays one frame, sets the controller's fields it needs, fills a slot through
 * AddSpinner and reads the spinner's own fields. Where a boost is set by hand, the controller is
 * switched off first or before the next frame, as its own frame would overwrite the value.
 */
#include "game/floor/Spinner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "tests/game/floor/SpinnerWorld.h"

namespace {

using spinner_test::SpinnerWorld;
using spinner_test::WorldOptions;

// The expected turn in a frame and the gaps between icons are worked out from this length, so it
// must match the step that SpinnerWorld uses.
constexpr float kFrame = 1.0f / 60.0f;

// A slot has no spinner before its first fill, so call this only after AddSpinner.
game::Spinner& SpinnerIn(SpinnerWorld& world, int slot) {
  return *world.place(slot).GetSpinner();
}

// The rotor model shown by a spinner, by name.
std::string ShownModel(const game::Spinner& spinner) {
  // Names are joined with commas, so two visible models give a text such as "Basic 3,Basic 4" and
  // a comparison with one name also proves that the others are hidden.
  std::string shown;
  for (const auto& child : spinner.model->children()) {
    if (child->activeSelf()) shown += (shown.empty() ? "" : ",") + child->name();
  }
  return shown;
}

int CountObjectsNamed(SpinnerWorld& world, const std::string& name) {
  int count = 0;
  for (const engine::SceneObject* object :
       world.test().engine().scenes().active()->Objects(false)) {
    // An object asked to go may still be in the scene's list, so it is not counted.
    if (object->name() == name && !object->IsDestroyRequested()) ++count;
  }
  return count;
}

TEST(SpinnerLevel, SetsSpeedLabelSizeAndPlaceFromTheLevel) {
  struct Case {
    int level;
    float scale;
    float height;
  };
  // Both values grow evenly from level 1: the scale by 0.075 and the height by 0.06 a level. Level
  // 4 gives 1 + 3 * 0.075 = 1.225 and 0.25 + 3 * 0.06 = 0.43.
  const Case cases[] = {{1, 1.0f, 0.25f}, {4, 1.225f, 0.43f}, {10, 1.675f, 0.79f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SpinnerWorld world;
    world.Step();
    world.place(0).AddSpinner(c.level, true);
    game::Spinner& spinner = SpinnerIn(world, 0);
    EXPECT_EQ(spinner.level, c.level);
    EXPECT_FLOAT_EQ(spinner._speed, static_cast<float>(c.level) * 18.0f);
    EXPECT_EQ(spinner.levelText->text(), "Lvl " + std::to_string(c.level));
    EXPECT_NEAR(spinner.transform().localScale().x, c.scale, 1e-6f);
    EXPECT_NEAR(spinner._startPos.y, c.height, 1e-5f) << "the slot stands at y 0";
    EXPECT_EQ(ShownModel(spinner), "Basic " + std::to_string(c.level));
  }
}

TEST(SpinnerLevel, TheSpecialMapsModelsFollowTheSpaceSwitch) {
  struct Case {
    int map;
    bool spaceOnTwo;
    const char* family;
  };
  const Case cases[] = {
      {5, false, "Space"}, {2, false, "Basic"}, {2, true, "Space"}, {5, true, "Basic"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + (c.spaceOnTwo ? " with the switch" : ""));
    WorldOptions options;
    options.store->SetInt("MaxMapID", 5);
    options.store->SetInt("MapID", c.map);
    if (c.spaceOnTwo) options.switches = {{"spaceLevelOnTwoEnabled", true}};
    SpinnerWorld world(std::move(options));
    world.Step();
    world.place(0).AddSpinner(3, true);
    EXPECT_EQ(ShownModel(SpinnerIn(world, 0)), std::string(c.family) + " 3");
    // A second fill at another level must hide the model of level 3 and stay in the same family.
    world.place(0).AddSpinner(4, true);
    EXPECT_EQ(ShownModel(SpinnerIn(world, 0)), std::string(c.family) + " 4")
        << "the swap happens once per spinner";
  }
}

TEST(SpinnerSkin, ShowsTheChosenSkinAndRecoloursOnlySkinZero) {
  // A stored id past the skins counts as skin 0, with skin 0's level material.
  struct Case {
    int skinID;
    const char* shown;
    const char* material;
  };
  // The valid ids are 0 to 2, so 3 and -1 fall back to skin 0. That skin takes the material of its
  // level, here 6, while skin 2 keeps its own.
  const Case cases[] = {{0, "Skin 0", "Level 6"},
                        {2, "Skin 2", "Skin 2"},
                        {3, "Skin 0", "Level 6"},
                        {-1, "Skin 0", "Level 6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skinID);
    SpinnerWorld world;
    world.Step();
    // Set before the fill, since the skin is chosen when the spinner is added.
    world.controller().spinCharSkinID = c.skinID;
    world.place(0).AddSpinner(6, true);
    game::Spinner& spinner = SpinnerIn(world, 0);
    EXPECT_EQ(spinner.currentChar->name(), c.shown);
    int shownSkins = 0;
    for (const auto& skin : spinner.character->children()) shownSkins += skin->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownSkins, 1);
    EXPECT_EQ(spinner._characterSmr->sharedMaterial()->name(), c.material);
  }
}

TEST(SpinnerDropIn, FallsSevenUnitsOntoItsPlaceAndLands) {
  SpinnerWorld world;
  world.Step();
  world.place(2).AddSpinner(1, true);
  game::Spinner& spinner = SpinnerIn(world, 2);
  // A copy of the resting place, against which both ends of the fall are measured.
  const engine::Vec3 rest = spinner._startPos;
  EXPECT_FLOAT_EQ(spinner.transform().position().y, rest.y + 7.0f);
  auto* sound = spinner.object().GetComponent<engine::SoundSource>();
  // Half a second is still in the air; with the next wait 1.05 s have passed and the spinner has
  // landed.
  world.Wait(0.5);
  EXPECT_FALSE(sound->IsPlaying());
  world.Wait(0.55);
  EXPECT_NEAR(spinner.transform().position().y, rest.y, 1e-4f);
  // Slots stand two units apart along x, so slot 2 is at 4 and slot 1 in the next test at 2.
  EXPECT_FLOAT_EQ(spinner.transform().position().x, 4.0f);
  EXPECT_TRUE(sound->IsPlaying()) << "the landing sound";
}

TEST(SpinnerDropIn, ARefilledSlotTakesBackASpinnerThatWasMovedAway) {
  SpinnerWorld world;
  world.Step();
  world.place(1).AddSpinner(2, true);
  world.Wait(1.1);
  game::Spinner& spinner = SpinnerIn(world, 1);
  // Moves it off its slot on both axes, so the refill has to restore x as well as the height it
  // falls from.
  spinner.transform().SetPosition({-3.0f, 5.0f, 0.0f});
  world.place(1).RemoveSpinner();
  EXPECT_FALSE(spinner.object().activeSelf());
  world.place(1).AddSpinner(3, true);
  EXPECT_EQ(world.place(1).GetSpinner(), &spinner) << "the slot keeps its one spinner object";
  EXPECT_FLOAT_EQ(spinner.transform().position().x, 2.0f);
  EXPECT_NEAR(spinner.transform().position().y, spinner._startPos.y + 7.0f, 1e-5f);
}

TEST(SpinnerTurning, BoostsMultiplyTheRateAndAFullBoxStopsIt) {
  struct Case {
    bool tap;
    bool wind;
    bool full;
    float degreesPerFrame;  // level 2: 36 degrees a second
    float animatorSpeed;
  };
  // Each boost triples the turn and doubles the animator's speed, and the two multiply: 36 * 3 * 3
  // = 324 degrees a second and 0.8 * 2 * 2 = 3.2. A full box stops both, whatever the boosts are.
  const Case cases[] = {
      {false, false, false, 36.0f * kFrame, 0.8f},
      {true, false, false, 108.0f * kFrame, 1.6f},
      {false, true, false, 108.0f * kFrame, 1.6f},
      {true, true, false, 324.0f * kFrame, 3.2f},
      {true, true, true, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tap << c.wind << c.full);
    SpinnerWorld world;
    world.Step();
    world.place(0).AddSpinner(2, true);
    world.Step();  // the new spinner's first frame
    game::Spinner& spinner = SpinnerIn(world, 0);
    // Starts from no turn, so the angle read after one step is that frame's turn alone, at most
    // 324 / 60 = 5.4 degrees.
    spinner.model->transform().SetLocalRotation(engine::Quaternion::Identity());
    world.controller().tapBoost = c.tap;
    world.controller().windBoost = c.wind;
    world.fabric().fullWarn = c.full;
    // The controller's own frame recomputes the tap boost from its meter; keep it as set.
    world.controller().SetEnabled(false);
    world.Step();
    EXPECT_NEAR(spinner.model->transform().localEulerAngles().x, c.degreesPerFrame, 1e-3f);
    EXPECT_FLOAT_EQ(spinner._animatorSpeed, c.animatorSpeed);
  }
}

TEST(SpinnerSpeedIcon, ShowsOnlyUnderABoostAndAtMostEveryThreeTenthsOfASecond) {
  SpinnerWorld world;
  world.Step();
  world.place(0).AddSpinner(10, true);
  world.controller().SetEnabled(false);
  world.Wait(2.0);
  EXPECT_EQ(CountObjectsNamed(world, "SpeedIcon"), 0) << "no icon without a boost";
  // The timer keeps running down without a boost, so once a boost begins it no longer holds back
  // the first icon.
  EXPECT_LT(SpinnerIn(world, 0)._speedIconTimer, 0.0f);

  world.controller().tapBoost = true;
  int shown = 0;
  float lastShownAt = -1.0f;
  // Starts above the three seconds that the loop covers, so the first gap measured replaces it.
  float shortestGap = 10.0f;
  for (int frame = 0; frame < 180; ++frame) {
    const float before = SpinnerIn(world, 0)._speedIconTimer;
    world.Step();
    // The timer falls from frame to frame and rises only when an icon restarts it, so a rise marks
    // an icon. Counting objects would miss icons that have already gone.
    if (SpinnerIn(world, 0)._speedIconTimer > before) {
      const float now = static_cast<float>(frame) * kFrame;
      if (lastShownAt >= 0.0f) shortestGap = std::min(shortestGap, now - lastShownAt);
      lastShownAt = now;
      ++shown;
    }
  }
  // Level 10 turns 180 degrees a second and three times that under the boost, which is 1.5 turns a
  // second or 4.5 turns in these 180 frames.
  EXPECT_GE(shown, 2) << "a level-10 rotor at triple speed passes its top often";
  EXPECT_GE(shortestGap, 0.3f - 1e-4f);
  // With a life of one second and gaps of at least 0.3 s, icons from 0, 0.3, 0.6 and 0.9 s can be
  // there together, but not a fifth.
  EXPECT_LE(CountObjectsNamed(world, "SpeedIcon"), 4) << "each icon lives one second";
}

}  // namespace
