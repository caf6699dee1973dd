/*
 * Drives the leaderboard manager and its rank popup on a stepped engine, with random draws taken
 * from a script. The fixture builds the manager, a hidden popup with seven rows and a separate
 * item for the player. Tests call Show or Hide, step the time forward and read labels, scale,
 * scroll position and the stored rank. The rules for the new rank and the player's slot are static
 * functions and are checked directly. The steps in seconds depend on the durations set in Data.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/template/Leaderboard.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

constexpr int kRows = 7;

Counter& MakeCounter(engine::SceneObject& parent, const char* name) {
  engine::SceneObject& object = parent.AddChild(name);
  auto& counter = object.AddComponent<Counter>();
  counter.label = &object.AddComponent<engine::Text>();
  return counter;
}

// The icon, name and rank sit under Content, so a row can be blanked by hiding that child while
// the row object itself stays active in the list.
Item& MakeItem(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject& object = parent.AddChild(name);
  auto& item = object.AddComponent<Item>();
  item.content = &object.AddChild("Content");
  item.icon = &item.content->AddChild("Icon").AddComponent<engine::Image>();
  item.username = &item.content->AddChild("Name").AddComponent<engine::Text>();
  item.placeCounter = &MakeCounter(*item.content, "Place");
  return item;
}

std::shared_ptr<LeaderBoardData> Data() {
  auto data = std::make_shared<LeaderBoardData>();
  data->playerName = "You";
  data->usernamesText = {"Names", "Ann\nBob\nCid"};
  data->countries = {"flag-a", "flag-b"};
  data->popupTitle = "Ranks";
  data->rankUpSprite = "up";
  data->rankUpColor = {0.0f, 1.0f, 0.0f, 1.0f};
  data->rankDownSprite = "down";
  data->rankDownColor = {1.0f, 0.0f, 0.0f, 1.0f};
  // The count takes 1 s and follows a growth of 0.5 s, so a show is over after about 1.5 s. The
  // times stepped in the tests are chosen around these two values.
  data->rankCounterAnimationDuration = 1.0f;
  data->popupAppearDuration = 0.5f;
  // The scripted draws, 150 for the start rank and 40 for the step, lie inside these ranges.
  data->minInitialRankPosition = 100;
  data->maxInitialRankPosition = 200;
  data->minRankDecrement = 0;
  data->maxRankDecrement = 100;
  return data;
}

// The manager with its popup already in the scene (hidden), seven rows, and a scripted random
// source for the start rank and the step.
class RankPopup : public ::testing::Test {
 public:
  RankPopup() : test(WithScriptedRandom()) {
    test.LoadScene([&](engine::Scene& scene) {
      board = &scene.CreateObject("Leaderboard").AddComponent<Leaderboard>();
      board->data = Data();
      engine::SceneObject& root = scene.CreateObject("Popup");
      root.SetActive(false);
      popup = &root.AddComponent<Popup>();
      popup->data = board->data;
      popup->title = &root.AddChild("Title").AddComponent<engine::Text>();
      engine::SceneObject& body = root.AddChild("Body");
      popup->popup = &body;
      engine::SceneObject& list = body.AddChild("List");
      list.AddComponent<engine::RectTransform>().SetSizeDelta({100.0f, 300.0f});
      engine::SceneObject& rows = list.AddChild("Rows");
      auto& rect = rows.AddComponent<engine::RectTransform>();
      // The content is taller than the list, 700 against 300, so the scroll position has room to
      // move.
      rect.SetSizeDelta({100.0f, 700.0f});
      for (int i = 0; i < kRows; ++i) {
        popup->allLeaders.emplace_back(MakeItem(rows, "Row " + std::to_string(i)));
      }
      popup->scrollView = &list.AddComponent<engine::ScrollView>();
      popup->scrollView->SetContent(&rect);
      popup->contentRect = &rect;
      engine::SceneObject& holder = body.AddChild("Holder");
      holder.SetActive(false);
      popup->playerItemContainer = &holder;
      // This item is not one of the seven rows. It carries the counting rank during the animation,
      // while the player's own row keeps its content hidden.
      popup->playerItem = &MakeItem(holder, "Player");
      popup->playerRankCounter = popup->playerItem->placeCounter;
    });
  }

  engine::Services WithScriptedRandom() {
    engine::Services services;
    auto scripted = std::make_unique<ScriptedRandom>();
    // The pointer is taken before the move, because the unique_ptr is null afterwards.
    random = scripted.get();
    services.random = std::move(scripted);
    return services;
  }

  std::vector<std::string> Ranks() {
    std::vector<std::string> ranks;
    for (const auto& row : popup->allLeaders) ranks.push_back(row->placeCounter->label->text());
    return ranks;
  }

  // Must stay declared before the engine. Members are initialised in declaration order, and
  // building the engine calls WithScriptedRandom, which sets this pointer; declared later, its
  // null initialiser would wipe that out.
  ScriptedRandom* random = nullptr;
  testing_support::TestEngine test;
  Leaderboard* board = nullptr;
  Popup* popup = nullptr;
};

TEST_F(RankPopup, TheNewRankIsTheOldLessTheStepButNeverBelowOne) {
  struct Case {
    int oldRank;
    int step;
    int newRank;
  };
  // The result is the old rank less the step, held between 1 and the int maximum: 42 - 40 = 2,
  // while 30 - 40 = -10 becomes 1. A negative step worsens the rank, 5 + 3 = 8, and the last two
  // cases must not wrap around.
  const std::vector<Case> cases = {
      {250, 40, 210},
      {30, 40, 1},
      {41, 40, 1},
      {42, 40, 2},
      {5, 0, 5},
      {5, -3, 8},
      {std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::max()},
      {std::numeric_limits<int>::min(), 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Leaderboard::NextRank(c.oldRank, c.step), c.newRank) << c.oldRank << " " << c.step;
  }
}

TEST_F(RankPopup, TheRowsPutThePlayerInPlace) {
  struct Case {
    int oldRank;
    int newRank;
    int slot;
    std::vector<std::string> ranks;
  };
  // After a rise the player sits in the third row, or higher when fewer than two ranks lie above:
  // rank 210 takes slot 2 and rank 2 takes slot 1. After a fall the slot is 7 - 3 = 4. The top row
  // shows the new rank less the slot, so 210 - 2 = 208 and 3 - 4 = -1.
  const std::vector<Case> cases = {
      {250, 210, 2, {"208", "209", "210", "211", "212", "213", "214"}},
      {30, 1, 0, {"1", "2", "3", "4", "5", "6", "7"}},
      {9, 2, 1, {"1", "2", "3", "4", "5", "6", "7"}},
      // A step of 0 counts as a rise.
      {50, 50, 2, {"48", "49", "50", "51", "52", "53", "54"}},
      // A worse rank: third row from the bottom; small ranks reach 0 and below above it.
      {1, 3, 4, {"-1", "0", "1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newRank);
    EXPECT_EQ(Popup::PlayerSlot(c.oldRank, c.newRank, kRows), c.slot);
    board->Show(c.oldRank, c.newRank, nullptr);
    // The new rank is stored within the Show call, before any frame runs.
    EXPECT_EQ(test.store().GetInt(Leaderboard::PlayerRankKey, 0), c.newRank);
    // Two frames are enough to fill the rows but leave the animation running, so the player's row
    // is still blank.
    test.Step(2);
    EXPECT_EQ(Ranks(), c.ranks);
    const Item& target = *popup->allLeaders[static_cast<std::size_t>(c.slot)];
    EXPECT_EQ(target.username->text(), "You");
    EXPECT_FALSE(target.content->activeSelf());
    EXPECT_EQ(popup->playerItem->icon->sprite(), c.newRank <= c.oldRank ? "up" : "down");
    // Two seconds outlast the growth and the count, so the player's item has gone and the row
    // shows its own content again.
    test.StepSeconds(2.0);
    EXPECT_TRUE(target.content->activeSelf());
    EXPECT_FALSE(popup->playerItemContainer->activeSelf());
    EXPECT_FLOAT_EQ(popup->scrollView->verticalNormalizedPosition(),
                    c.newRank <= c.oldRank ? 1.0f : 0.0f);
  }
}

TEST_F(RankPopup, AShowStepsTheStoredRankThenGrowsCountsAndScrolls) {
  // The show starts from this stored rank. The 150 queued below is drawn as the default for the
  // read and goes unused, so the step is the second draw: 250 - 40 = 210.
  test.store().SetInt(Leaderboard::PlayerRankKey, 250);
  // The start-rank default drawn on the read, then the step.
  random->ints = {150, 40};
  int done = 0;
  board->Show([&] { ++done; });
  EXPECT_EQ(test.store().GetInt(Leaderboard::PlayerRankKey, 0), 210);
  ASSERT_EQ(board->popup(), popup);
  EXPECT_TRUE(popup->object().activeSelf());
  // Scrolling is off while the popup grows and comes back once it has its full size.
  EXPECT_FALSE(popup->scrollView->enabled());
  EXPECT_EQ(popup->popup->transform().localScale(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
  test.Step();  // the popup shows on the next frame
  EXPECT_EQ(popup->title->text(), "Ranks");
  EXPECT_EQ(popup->playerRankCounter->label->text(), "250");
  // Half of the 0.5 s growth. The wide bounds leave room for easing and for frame lengths.
  test.StepSeconds(0.25);
  float grown = popup->popup->transform().localScale().x;
  EXPECT_GT(grown, 0.3f);
  EXPECT_LT(grown, 0.7f);
  test.StepSeconds(0.3);
  EXPECT_EQ(popup->popup->transform().localScale(), (engine::Vec3{1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(popup->scrollView->enabled());
  // The growth ended at 0.5 s, so the count is now roughly halfway from 250 to 210, and the
  // callback has not run yet.
  test.StepSeconds(0.5);
  int halfway = popup->playerRankCounter->animatedValue();
  EXPECT_GT(halfway, 210);
  EXPECT_LT(halfway, 250);
  EXPECT_EQ(done, 0);
  test.StepSeconds(0.6);
  EXPECT_EQ(popup->playerRankCounter->label->text(), "210");
  EXPECT_EQ(done, 1);
}

TEST_F(RankPopup, ACounterToldToCountAgainStartsFromWhatItShows) {
  Counter& counter = *popup->playerItem->placeCounter;
  // The counter sits below two objects that start hidden, the popup and the holder, so both are
  // switched on first.
  popup->object().SetActive(true);
  popup->playerItemContainer->SetActive(true);
  counter.SetCountQuiet(0);
  counter.SetDuration(1.0f);
  counter.SetCount(100);
  test.StepSeconds(0.5);
  int shown = counter.animatedValue();
  ASSERT_GT(shown, 30);
  ASSERT_LT(shown, 70);
  // Turning back halfway must continue from the number on show, about 50, and not jump to 100
  // first.
  counter.SetCount(0);
  test.Step();
  // Less or equal, as one short frame may not change the whole number yet.
  EXPECT_LE(counter.animatedValue(), shown);
  test.StepSeconds(1.1);
  EXPECT_EQ(counter.label->text(), "0");
  EXPECT_EQ(counter.GetCount(), 0);
}

TEST_F(RankPopup, HideShrinksThePopupAwayAndDoesNothingBeforeAShow) {
  int hidden = 0;
  board->Hide([&] { ++hidden; });
  EXPECT_EQ(hidden, 0);
  board->Show(20, 10, nullptr);
  test.StepSeconds(2.0);
  // Set only after the show, so the value must be read when Hide runs. At 0.3 s the popup is still
  // active, at 0.6 s it is gone.
  board->data->popupDisappearDuration = 0.5f;
  board->Hide([&] { ++hidden; });
  test.StepSeconds(0.3);
  EXPECT_TRUE(popup->object().activeSelf());
  test.StepSeconds(0.3);
  EXPECT_FALSE(popup->object().activeSelf());
  EXPECT_EQ(hidden, 1);
  // The popup is already hidden, so this call must not run its callback.
  board->Hide([&] { ++hidden; });
  EXPECT_EQ(hidden, 1);
}

TEST_F(RankPopup, UserNamesAreTheLinesOfTheTextEmptyOnesIncluded) {
  LeaderBoardData data;
  // Only the line feed separates names: the carriage return stays in "Ann\r", the blank line gives
  // an empty name, and so does the end after the last line feed, four names in all.
  data.usernamesText.text = "Ann\r\n\nBob\n";
  data.InitializeUsernames();
  EXPECT_EQ(data.usernames(), (std::vector<std::string>{"Ann\r", "", "Bob", ""}));
  // A name first, then a flag.
  random->ints = {2, 0};
  data.countries = {"flag-a"};
  // The draws are used as indexes: 2 picks the third name, "Bob", and 0 the only flag.
  PlayerInfo info = data.CreatePlayerInfo();
  EXPECT_EQ(info.Username, "Bob");
  EXPECT_EQ(info.Country, "flag-a");
}

TEST_F(RankPopup, ADuplicateManagerLeavesTheFirstRegistered) {
  engine::Scene& scene = engine::GetScene();
  scene.Build([&] { scene.CreateObject("Second").AddComponent<Leaderboard>(); });
  // The duplicate's object is gone after this frame, while the registered instance is still the
  // first.
  test.Step();
  EXPECT_EQ(Leaderboard::Instance.get(), board);
  EXPECT_EQ(scene.FindByName("Second"), nullptr);
}

}  // namespace
}  // namespace game
