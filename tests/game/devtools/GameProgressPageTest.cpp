/*
 * Drives the game progress debug page through its screen's input rows and checks both the effect
 * on the game and the texts left on the page. The fixture builds a world, runs one frame and lets
 * the page fill the screen; Send then types into a row and submits it, and Shown reads the rows
 * back for comparison with ErrorLines. All labels repeat one shared error, so a send in one row
 * changes what stands beside the others. The last two tests work without the fixture, to cover a
 * scene with no game in it and the page's place on the debug screen.
 */
#include "game/devtools/GameProgressCustomDebugger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/DebugScreen.h"
#include "tests/support/world/GameWorld.h"

namespace game {
namespace {

using testing_support::GameWorld;
using testing_support::LineParts;
using testing_support::WorldOptions;

constexpr const char* kError = GameProgressCustomDebugger::kNotANumber;

// Positions in the screen's row list, where each input is followed by its error label. Adding or
// moving a row in the page shifts these numbers.
enum Row { kCoins = 0, kSkin = 2, kBlade = 4, kChill = 6 };

// With the staged start switched on, the real game scene, whose bottom buttons it hides.
WorldOptions Options(bool betterOnboard) {
  WorldOptions options;
  options.line = LineParts::OneSlot;
  if (betterOnboard) {
    options.gameScene = true;
    options.switches = {{"betterOnboard", true}};
  }
  return options;
}

// The page on its own screen, over a hand-built game world.
class GameProgressPage : public ::testing::Test {
 public:
  explicit GameProgressPage(bool betterOnboard = false) : world(Options(betterOnboard)) {
    world.Step();
    page.SetupScreen(screen);
  }

  void Send(Row row, const std::string& text) {
    // Submit carries no text of its own, so the row must hold the text first.
    screen.SetInputText(static_cast<std::size_t>(row), text);
    screen.Submit(static_cast<std::size_t>(row));
  }

  // Gives one string per row in screen order: the current text of an input, or the error a label
  // shows. A row of a third kind would make std::get throw.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& row : screen.rows()) {
      if (const auto* input = std::get_if<engine::DebugPageScreen::InputRow>(&row)) {
        shown.push_back(input->text);
      } else {
        shown.push_back(std::get<engine::DebugPageScreen::ValueLabel>(row).shown);
      }
    }
    return shown;
  }

  // What Shown returns after a send: all four inputs are back at "0", whichever was submitted, and
  // the error stands in all four labels. An empty string means no error.
  std::vector<std::string> ErrorLines(const std::string& error) {
    return {"0", error, "0", error, "0", error, "0", error};
  }

  // Declared first, so it is built before the page and the screen and destroyed after them.
  GameWorld world;
  GameProgressCustomDebugger page;
  engine::DebugPageScreen screen;
};

TEST_F(GameProgressPage, HasItsTitleOrderAndRowsInTheirOrder) {
  EXPECT_EQ(page.GetTitle(), "Game Progress");
  EXPECT_EQ(page.GetOrderIndex(), 0);
  std::vector<std::string> labels;
  for (const auto& row : screen.rows()) {
    if (const auto* input = std::get_if<engine::DebugPageScreen::InputRow>(&row)) {
      labels.push_back(input->label + " / " + input->placeholder);
    } else {
      EXPECT_TRUE(std::get<engine::DebugPageScreen::ValueLabel>(row).warning);
    }
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Update the coins amount / New amount",
                                              "Spinner skin 0-8 / Skin ID",
                                              "Blade skin 0-2 / Blade ID",
                                              "Type 1 and send for chillstart test / 0/1"}));
}

TEST_F(GameProgressPage, TheCoinsRowAddsWhatParsesAndRefusesTheRest) {
  struct Case {
    const char* text;
    double balance;  // after the send, from 1000
    std::string error;
  };
  // In " +1,000.5e1 " the outer spaces, the sign and the comma are accepted: 1000.5 times 10 is
  // 10005, and 1000 becomes 11005. "1e400" exceeds the range of a double and is refused, not added
  // as infinity.
  const std::vector<Case> cases = {
      {"2.5", 1002.5, ""},
      {"-100", 900.0, ""},
      {" +1,000.5e1 ", 11005.0, ""},
      {"abc", 1000.0, kError},
      {"", 1000.0, kError},
      {"NaN", 1000.0, kError},
      {"Infinity", 1000.0, kError},
      {"1e400", 1000.0, kError},
      {"2,5", 1000.0 + 25.0, ""},  // a group separator, as the invariant format reads it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    world.currency().count = 1000.0;
    Send(kCoins, c.text);
    EXPECT_DOUBLE_EQ(world.currency().count, c.balance);
    // The last case follows five refused ones, so its empty error also shows that a success clears
    // the old message.
    EXPECT_EQ(Shown(), ErrorLines(c.error));
  }
}

TEST_F(GameProgressPage, TheCoinsRowReadsTheDevicesNumberFormat) {
  // The decimal separator comes first, then the group separator. With these two swapped from the
  // invariant format, "1.234,5" is 1234.5, and the point in "2.5e0" is dropped, which leaves 25.
  engine::Engine::Current().services().culture = std::make_unique<engine::Culture>(",", ".");
  world.currency().count = 0.0;
  Send(kCoins, "1.234,5");
  EXPECT_DOUBLE_EQ(world.currency().count, 1234.5);
  Send(kCoins, "2.5e0");
  EXPECT_DOUBLE_EQ(world.currency().count, 1234.5 + 25.0);
  // A group separator after the decimal one is refused.
  Send(kCoins, "1,2.5");
  EXPECT_EQ(Shown()[1], kError);
}

TEST_F(GameProgressPage, TheSkinRowsStoreIdsInTheirRangesOnly) {
  struct Case {
    Row row;
    const char* text;
    int charSkin;
    int bladeSkin;
    bool refused;
  };
  // All cases run in one world, so a refused text must leave the ids set by the cases before it:
  // "9" keeps the 8. "1.0" is refused for its form although its value is in range, and the last
  // text does not fit a 32-bit int.
  const std::vector<Case> cases = {
      {kSkin, " 8 ", 8, 0, false},    {kSkin, "9", 8, 0, true},   {kSkin, "-1", 8, 0, true},
      {kSkin, "1.0", 8, 0, true},     {kSkin, "+3", 3, 0, false}, {kBlade, "2", 3, 2, false},
      {kBlade, "3", 3, 2, true},      {kBlade, "0", 3, 0, false},
      {kBlade, "99999999999", 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Send(c.row, c.text);
    EXPECT_EQ(world.store().GetInt("SpinCharSkinID", 0), c.charSkin);
    EXPECT_EQ(world.store().GetInt("BladeSkinID", 0), c.bladeSkin);
    // The blade id must reach the running controller as well as the store.
    EXPECT_EQ(world.controller().bladeSkinID, c.bladeSkin);
    EXPECT_EQ(Shown()[1].empty(), !c.refused);
  }
}

class GameProgressPageOnboarding : public GameProgressPage {
 public:
  GameProgressPageOnboarding() : GameProgressPage(true) {}
};

TEST_F(GameProgressPageOnboarding, TheChillStartRowReplaysTheStagedStartOnlyForOne) {
  engine::SceneObject* candies = world.controller().candiesButton.get();
  ASSERT_NE(candies, nullptr);
  // Both texts parse as numbers, so they raise no error, yet they start nothing. Only text that is
  // not a number, such as the "x" below, is refused.
  for (const char* other : {"0", "2"}) {
    Send(kChill, other);
    EXPECT_TRUE(candies->activeSelf());
    EXPECT_EQ(Shown(), ErrorLines(""));
  }
  Send(kChill, "x");
  EXPECT_EQ(Shown(), ErrorLines(kError));
  Send(kChill, "1");
  EXPECT_FALSE(candies->activeSelf());
  EXPECT_EQ(Shown(), ErrorLines(""));
  // The staged start hides the button for a time only; after 301 seconds it must be back without
  // further input.
  world.Wait(301.0);
  EXPECT_TRUE(candies->activeSelf());
}

TEST(GameProgressPageAlone, InTheLoadingSceneNothingChanges) {
  testing_support::TestEngine test;
  // A scene with a single bare object, so the page finds no running game to act on.
  test.LoadScene([](engine::Scene& scene) { scene.CreateObject("Loading"); });
  GameProgressCustomDebugger page;
  engine::DebugPageScreen screen;
  // Before the set-up there is nothing to refresh.
  page.SetNewAmount("5");
  EXPECT_EQ(screen.refreshCount(), 0);
  page.SetupScreen(screen);
  screen.SetInputText(0, "5");
  screen.Submit(0);
  screen.SetInputText(2, "3");
  screen.Submit(2);
  // Checks for the key itself, since reading with a default could not tell an unwritten value from
  // a stored default.
  EXPECT_FALSE(test.store().HasKey("SpinCharSkinID"));
  EXPECT_FALSE(test.store().HasKey("Currency"));
  // Both texts would parse, so the message concerns the absent game and not a bad number.
  EXPECT_EQ(page.GetNewAmountError(), GameProgressCustomDebugger::kNotInGame);
}

TEST(GameProgressPageAlone, TheDebugScreenListsThePageByItself) {
  testing_support::TestEngine test;
  engine::DebugScreen screen;
  bool found = false;
  // The test adds no page itself: a newly built screen must already list it.
  for (const auto& page : screen.pages()) found |= page.page->GetTitle() == "Game Progress";
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace game
