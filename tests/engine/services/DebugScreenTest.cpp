/*
 * Exercises a debug screen through its public calls alone: which order its pages take, when they
 * are made, and how typed text and refreshed values travel. Most tests build a screen from
 * factories of one fake page, change state on the page and then look at the rows the screen holds
 * for it. Rows keep their own copy of the text, so a change on the page shows only after the
 * screen or the page refreshes them. The last test instead finds a page that a static object
 * registered before the tests ran.
 */
#include "engine/services/DebugScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/DebugPageRegistrar.h"

namespace {

using engine::DebugPageScreen;
using engine::DebugScreen;

// A page whose rows mirror a little state: an input that sets `stored` and refreshes all rows
// (as a real page does after each send), and a warning label showing `error`.
class CounterPage : public engine::DebugPage {
 public:
  CounterPage(std::string title, int order) : title_(std::move(title)), order_(order) {}

  std::string GetTitle() const override { return title_; }
  int GetOrderIndex() const override { return order_; }
  // The callbacks keep `this` and a reference to `screen`, so both must outlive the rows. The
  // input becomes row 0 and the label row 1, the positions the tests use.
  void SetupScreen(DebugPageScreen& screen) override {
    ++setups;
    screen.AddInputRow(
        "Amount", "New amount",
        [this, &screen](const std::string& text) {
          sent.push_back(text);
          // Set before the refresh, because the label's source reads `error` during it.
          error = text.empty() ? "empty" : "";
          screen.RefreshAll();
        },
        [this] { return std::to_string(stored); });
    screen.AddValueLabel(
        "", [this] { return error; }, true);
  }

  // Submitting leaves this alone, so the refresh after sending "42" shows "0" again.
  int stored = 0;
  std::string error;
  std::vector<std::string> sent;
  int setups = 0;

 private:
  std::string title_;
  int order_;
};

// The title is captured by value, so the factory can run long after the arguments here are gone.
DebugScreen::PageFactory Factory(std::string title, int order) {
  return [title, order] { return std::make_unique<CounterPage>(title, order); };
}

// A wrong index or page type throws, which fails the test instead of reading a wrong object.
CounterPage& PageAt(DebugScreen& screen, std::size_t index) {
  return dynamic_cast<CounterPage&>(*screen.pages().at(index).page);
}

const DebugPageScreen::InputRow& InputAt(const DebugScreen::Page& page, std::size_t row) {
  return std::get<DebugPageScreen::InputRow>(page.screen->rows().at(row));
}

const DebugPageScreen::ValueLabel& LabelAt(const DebugScreen::Page& page, std::size_t row) {
  return std::get<DebugPageScreen::ValueLabel>(page.screen->rows().at(row));
}

TEST(DebugScreen, OrdersPagesByIndexKeepingRegistrationOrderForTies) {
  // The indices come in as 5, -1, 2, 2: the negative one goes first, and the two equal ones must
  // keep the order given here.
  DebugScreen screen(
      {Factory("Late", 5), Factory("First", -1), Factory("Tie A", 2), Factory("Tie B", 2)});
  std::vector<std::string> titles;
  for (const auto& page : screen.pages()) titles.push_back(page.page->GetTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"First", "Tie A", "Tie B", "Late"}));
}

TEST(DebugScreen, MakesAndSetsUpThePagesOnceWhenFirstOpened) {
  DebugScreen screen({Factory("Page", 0)});
  EXPECT_FALSE(screen.isOpen());
  screen.SetOpen(true);
  CounterPage& page = PageAt(screen, 0);
  // Closes the screen, and the next call opens it again.
  screen.Toggle();
  screen.Toggle();
  EXPECT_TRUE(screen.isOpen());
  EXPECT_EQ(page.setups, 1);
  // A page made anew would also count one set-up, so the address is compared too.
  EXPECT_EQ(&PageAt(screen, 0), &page);
}

TEST(DebugScreen, OpeningRefreshesTheRowsFromTheirSources) {
  DebugScreen screen({Factory("Page", 0)});
  // Asking for the pages already makes them and sets them up, even while the screen is closed.
  CounterPage& page = PageAt(screen, 0);
  page.stored = 7;
  page.error = "stale";
  EXPECT_EQ(InputAt(screen.pages()[0], 0).text, "0");  // as set up
  screen.SetOpen(true);
  EXPECT_EQ(InputAt(screen.pages()[0], 0).text, "7");
  EXPECT_EQ(LabelAt(screen.pages()[0], 1).shown, "stale");
  EXPECT_TRUE(LabelAt(screen.pages()[0], 1).warning);
}

TEST(DebugScreen, SubmitHandsTheTypedTextToThePageWhichMayRefreshEveryRow) {
  DebugScreen screen({Factory("Page", 0)});
  screen.SetOpen(true);
  const DebugScreen::Page& entry = screen.pages()[0];
  CounterPage& page = PageAt(screen, 0);

  entry.screen->SetInputText(0, "");
  entry.screen->Submit(0);
  EXPECT_EQ(LabelAt(entry, 1).shown, "empty");

  entry.screen->SetInputText(0, "42");
  EXPECT_EQ(InputAt(entry, 0).text, "42");
  entry.screen->Submit(0);
  EXPECT_EQ(page.sent, (std::vector<std::string>{"", "42"}));
  // The page's refresh after the send puts its own text back and clears the warning.
  EXPECT_EQ(InputAt(entry, 0).text, "0");
  EXPECT_EQ(LabelAt(entry, 1).shown, "");
}

TEST(DebugScreen, RowsThatAreNotInputsIgnoreTypingAndSubmits) {
  DebugScreen screen({Factory("Page", 0)});
  const DebugScreen::Page& entry = screen.pages()[0];
  entry.screen->SetInputText(1, "typed");
  entry.screen->Submit(1);
  // The page has two rows, so this index is past the end and must be ignored like the label's.
  entry.screen->Submit(9);
  EXPECT_TRUE(PageAt(screen, 0).sent.empty());
  EXPECT_EQ(LabelAt(entry, 1).shown, "");
}

// A type of its own lets the test tell this page from others on the default screen.
class RegisteredPage : public CounterPage {
 public:
  RegisteredPage() : CounterPage("Registered from its own file", 3) {}
};

engine::DebugPageRegistrar<RegisteredPage> registrar;

TEST(DebugScreen, PagesRegisteredByTheirOwnFilesAppearOnADefaultScreen) {
  DebugScreen screen;
  bool found = false;
  for (const auto& page : screen.pages()) {
    found = found || dynamic_cast<RegisteredPage*>(page.page.get()) != nullptr;
  }
  EXPECT_TRUE(found);
}

}  // namespace
