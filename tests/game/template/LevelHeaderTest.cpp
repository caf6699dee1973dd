/*
 * Checks which of three level headers (a row of five boxes, a two-box progress bar, a line of
 * text) the interface manager shows, and what the header displays for a stored level.
 * HeaderScene::Load stores the level first, then builds the managers and panels in one scene and
 * steps the engine once. LookOf and Row afterwards read the boxes back as plain values that
 * compare and print as a whole. Load keeps pointers to the parts it made, so a test can inspect or
 * change them after the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/UI/UIManager.h"
#include "game/template/LevelManager.h"
#include "game/template/LevelPanelBoxes.h"
#include "game/template/LevelPanelProgressBar.h"
#include "game/template/LevelPanelText.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

// One distinct colour per box type, indexed by the type's integer value, so the colour on an image
// tells which type was painted. A type with a value above 3 would read past the end.
const std::vector<engine::Color> kColors{
    {0.1f, 0.1f, 0.1f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f},
    {0.4f, 0.4f, 0.4f, 1.0f}};

LevelBox& MakeBox(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = parent.AddChild(name);
  object.AddComponent<engine::Image>();
  auto& box = object.AddComponent<LevelBox>();
  box.colors = kColors;
  box.rewardImage = &object.AddChild("Reward");
  box.activeEffect = &object.AddChild("Active");
  // Both children start hidden, so a reward or highlight seen later was switched on by the panel.
  box.rewardImage->SetActive(false);
  box.activeEffect->SetActive(false);
  box.levelText = &object.AddChild("Number").AddComponent<engine::Text>();
  return box;
}

// A copy of what one box shows, so a whole row can be compared in a single expectation.
struct BoxLook {
  std::string number;
  LevelBoxType type;
  bool reward;
  bool active;

  friend bool operator==(const BoxLook&, const BoxLook&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; the type
// appears as its integer value.
void PrintTo(const BoxLook& look, std::ostream* out) {
  *out << look.number << "/" << static_cast<int>(look.type) << (look.reward ? "/reward" : "")
       << (look.active ? "/active" : "");
}

// Besides reading the box, this checks that the painted colour belongs to the box's type. It uses
// EXPECT because an ASSERT returns without a value and does not compile in a function that returns
// one.
BoxLook LookOf(const LevelBox& box) {
  const auto* image = box.object().GetComponent<engine::Image>();
  EXPECT_EQ(image->color(), kColors[static_cast<std::size_t>(box.type)]);
  return {box.levelText->text(), box.type, box.rewardImage->activeSelf(),
          box.activeEffect->activeSelf()};
}

// The three header looks on one object each, with the interface manager and the level
// manager, in the order the game scene creates them.
struct HeaderScene {
  void Load(int storedLevel, GamePanelType chosen, bool withLevelManager = true) {
    // A negative level leaves the key unset, which lets a test cover the missing entry.
    if (storedLevel >= 0) test.store().SetInt("Level_ID", storedLevel);
    test.LoadScene([&](engine::Scene& scene) {
      if (withLevelManager) levels = &scene.CreateObject("Levels").AddComponent<LevelManager>();
      ui = &scene.CreateObject("UI").AddComponent<UIManager>();
      engine::SceneObject& row = scene.CreateObject("Boxes");
      boxes = &row.AddComponent<LevelPanelBoxes>();
      for (int k = 0; k < 5; ++k) boxes->levelBoxes.emplace_back(MakeBox(row, "Box"));
      engine::SceneObject& barObject = scene.CreateObject("Bar");
      bar = &barObject.AddComponent<LevelPanelProgressBar>();
      bar->levelBox1 = &MakeBox(barObject, "Box 1");
      bar->levelBox2 = &MakeBox(barObject, "Box 2");
      engine::SceneObject& textObject = scene.CreateObject("Text");
      text = &textObject.AddComponent<LevelPanelText>();
      text->levelText = &textObject.AddComponent<engine::Text>();
      ui->gamePanelType = chosen;
      // The pairs are filled in while the scene is being built, so the manager has all its panels
      // before the frame stepped below.
      ui->gamePanelPairs = {{GamePanelType::Boxes, boxes},
                            {GamePanelType::ProgressBar, bar},
                            {GamePanelType::Default, text}};
    });
    test.Step();
  }

  std::vector<BoxLook> Row() {
    std::vector<BoxLook> looks;
    for (const auto& box : boxes->levelBoxes) looks.push_back(LookOf(*box));
    return looks;
  }

  testing_support::TestEngine test;
  LevelManager* levels = nullptr;
  UIManager* ui = nullptr;
  LevelPanelBoxes* boxes = nullptr;
  LevelPanelProgressBar* bar = nullptr;
  LevelPanelText* text = nullptr;
};

// Inheriting HeaderScene lets the tests call Load and use the panels without a prefix.
class LevelHeader : public ::testing::Test, public HeaderScene {};

using T = LevelBoxType;

// Level 7 falls in the group 6 to 10: 6 lies below it and is completed, 7 is active, 8 and 9 are
// default, and 10 closes the group as the reward.
TEST_F(LevelHeader, TheRowOfBoxesShowsTheGroupOfFiveThatHoldsTheLevel) {
  struct Case {
    int level;
    std::vector<BoxLook> row;
  };
  const std::vector<Case> cases = {
      // Level 0, every scene in play: 1 to 5 in their own types, 5 as the reward.
      {0,
       {{"1", T::Default, false, false},
        {"2", T::Default, false, false},
        {"3", T::Default, false, false},
        {"4", T::Default, false, false},
        {"5", T::Reward, true, false}}},
      // The current level on a multiple of five ends as the reward and keeps its highlight.
      {5,
       {{"1", T::Completed, false, false},
        {"2", T::Completed, false, false},
        {"3", T::Completed, false, false},
        {"4", T::Completed, false, false},
        {"5", T::Reward, true, true}}},
      {6,
       {{"6", T::Active, false, true},
        {"7", T::Default, false, false},
        {"8", T::Default, false, false},
        {"9", T::Default, false, false},
        {"10", T::Reward, true, false}}},
      {7,
       {{"6", T::Completed, false, false},
        {"7", T::Active, false, true},
        {"8", T::Default, false, false},
        {"9", T::Default, false, false},
        {"10", T::Reward, true, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Each case builds its own engine and scene, so boxes painted for one level are not reused for
    // the next.
    HeaderScene header;
    header.Load(c.level, GamePanelType::Boxes);
    EXPECT_EQ(header.Row(), c.row);
    // The panel keeps the level itself, not the first number of its row.
    EXPECT_EQ(header.boxes->levelID, c.level);
  }
}

// The expected number is L - (L - 1) % 5: for 10 that is 10 - 4 = 6, for 11 it is 11 - 0 = 11, and
// for 0 it is 0 - (-1) = 1.
TEST_F(LevelHeader, TheFirstNumberOfTheRowHoldsAtTheIntLimits) {
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(0), 1);
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(1), 1);
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(10), 6);
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(11), 11);
  // The truncating remainder follows the sign of L - 1.
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(-3), -3 - (-4 % 5));
  // Here L - 1 does not fit in an int. The exact remainder is -4, which gives the minimum plus 4.
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(std::numeric_limits<int>::min()),
            std::numeric_limits<int>::min() + 4);
  EXPECT_EQ(LevelPanelBoxes::FirstLevelOfRow(std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max() - 1);
}

TEST_F(LevelHeader, OnlyTheChosenLookShowsAndGetsTheLevel) {
  Load(-1, GamePanelType::ProgressBar);
  EXPECT_FALSE(boxes->object().activeSelf());
  EXPECT_FALSE(text->object().activeSelf());
  // An ASSERT, as the box checks below mean little if the bar is not the look on show.
  ASSERT_TRUE(bar->object().activeSelf());
  EXPECT_EQ(ui->activeLevelPanel.get(), bar);
  // A missing "Level_ID" is level 0: the bar shows 0 as the active box and 1 beside it.
  EXPECT_EQ(LookOf(*bar->levelBox1), (BoxLook{"0", T::Active, false, true}));
  EXPECT_EQ(LookOf(*bar->levelBox2), (BoxLook{"1", T::Default, false, false}));
}

TEST_F(LevelHeader, TheTextLookWritesLevelAndTheNumber) {
  Load(-1, GamePanelType::Default);
  EXPECT_EQ(text->levelText->text(), "LEVEL 0");
}

// Both pairs match the chosen look, so both objects stay active, but only the later pair receives
// the level. The look is not set here, so the test also relies on the manager's initial value
// being Default. No frame is stepped: the result is in place once LoadScene returns.
TEST_F(LevelHeader, TwoPanelsOfTheChosenLookShowAndTheLaterOneIsFilled) {
  test.LoadScene([&](engine::Scene& scene) {
    scene.CreateObject("Levels").AddComponent<LevelManager>();
    ui = &scene.CreateObject("UI").AddComponent<UIManager>();
    auto* first = &scene.CreateObject("First").AddComponent<LevelPanelText>();
    first->levelText = &first->object().AddComponent<engine::Text>();
    text = &scene.CreateObject("Second").AddComponent<LevelPanelText>();
    text->levelText = &text->object().AddComponent<engine::Text>();
    ui->gamePanelPairs = {{GamePanelType::Default, first}, {GamePanelType::Default, text}};
  });
  // The pointer inside the callback is local to it, so the first panel is looked up again by name.
  auto* first = engine::GetScene().FindByName("First")->GetComponent<LevelPanelText>();
  EXPECT_TRUE(first->object().activeSelf());
  EXPECT_TRUE(text->object().activeSelf());
  EXPECT_EQ(first->levelText->text(), "");
  EXPECT_EQ(text->levelText->text(), "LEVEL 0");
}

TEST_F(LevelHeader, WithoutAMatchingLookOrALevelManagerTheSetUpGoesOnWithoutAHeader) {
  // The pair matches, so the row is shown, but with no level manager its numbers stay empty.
  Load(-1, GamePanelType::Boxes, /*withLevelManager=*/false);
  EXPECT_TRUE(boxes->object().activeSelf());
  EXPECT_EQ(boxes->levelBoxes[0]->levelText->text(), "");
  ui->gamePanelPairs.clear();
  // Drops the panel picked during the load, so the empty result below comes from the call to
  // InitGamePanel with no pairs.
  ui->activeLevelPanel.Reset();
  ui->InitGamePanel();
  EXPECT_TRUE(ui->activeLevelPanel.IsEmpty());
  EXPECT_EQ(UIManager::instance.get(), ui);
}

}  // namespace
}  // namespace game
