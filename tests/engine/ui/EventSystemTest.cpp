/*
 * Feeds mouse and touch input into an engine frame by frame and checks which button hears it, in
 * which order, and whether a pointer counts as over the interface. A test builds its scene with
 * Load and AddButton, whose listeners append to one shared journal. The frame helpers change the
 * input and then step the engine, and TakeJournal returns what was heard and empties the journal
 * for the next check.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Button;
using engine::Rect;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vec2;

// A screen of the canvas's own size, so screen points are canvas points; each button writes
// its clicks, downs and ups into a journal as "<name>.click" and so on.
class EventSystemTest : public ::testing::Test {
 protected:
  using Builder = std::function<void(engine::Scene&)>;

  void Load(const Builder& build) { test().LoadScene(build); }

  SceneObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortOrder = 0) {
    SceneObject& object = scene.CreateObject(name);
    object.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    return object;
  }

  // An element whose rectangle is `rect` in its parent's pixels (anchored at the bottom left).
  SceneObject& AddElement(SceneObject& parent, const std::string& name, Rect rect) {
    SceneObject& object = parent.scene().CreateObject(name, &parent);
    auto& layout = object.AddComponent<engine::RectTransform>();
    layout.SetAnchor({0.0f, 0.0f});
    layout.SetPivot({0.0f, 0.0f});
    layout.SetAnchoredPosition(rect.min);
    layout.SetSizeDelta(rect.size());
    object.AddComponent<engine::Image>();
    return object;
  }

  // The listeners copy `name`, as they outlive this call, but write to the fixture's journal
  // through `this`. They are added before any listener of a test.
  Button& AddButton(SceneObject& parent, const std::string& name, Rect rect) {
    SceneObject& object = AddElement(parent, name, rect);
    auto& button = object.AddComponent<Button>();
    button.onClick.AddListener([this, name] { journal.push_back(name + ".click"); });
    button.onPointerDown.AddListener([this, name] { journal.push_back(name + ".down"); });
    button.onPointerUp.AddListener([this, name] { journal.push_back(name + ".up"); });
    return button;
  }

  engine::Input& input() { return *test().engine().services().input; }
  const engine::EventSystem& events() { return test().engine().eventSystem(); }

  // One frame with the mouse at `at`, after `act` has changed the input.
  void MouseFrame(Vec2 at, const std::function<void(engine::Input&)>& act = {}) {
    input().BeginFrame();
    input().SetPointerPosition(at);
    if (act) act(input());
    test().Step();
  }
  void PressAt(Vec2 at) {
    MouseFrame(at, [](engine::Input& in) { in.PressMouseButton(0); });
  }
  void ReleaseAt(Vec2 at) {
    MouseFrame(at, [](engine::Input& in) { in.ReleaseMouseButton(0); });
  }
  void ClickAt(Vec2 at) {
    PressAt(at);
    ReleaseAt(at);
  }

  // The mouse is parked off the screen so that whatever the journal records comes from the touch
  // alone.
  void TouchFrame(int finger, Vec2 at, TouchPhase phase) {
    input().BeginFrame();
    input().SetPointerPosition(kFarAway);
    input().SetTouch({finger, at, phase});
    test().Step();
  }

  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  // A fresh engine for the next case of a table.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<testing_support::TestEngine>();
    journal.clear();
  }
  testing_support::TestEngine& test() { return *engine_; }

  static constexpr Vec2 kFarAway{-500.0f, -500.0f};
  std::unique_ptr<testing_support::TestEngine> engine_ =
      std::make_unique<testing_support::TestEngine>();
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ClickOnAButtonRunsEveryListenerAfterTheDownAndUp) {
  Button* ok = nullptr;
  Load([&](engine::Scene& scene) {
    ok = &AddButton(AddCanvas(scene, "canvas"), "ok", {{100, 100}, {300, 200}});
  });
  int second = 0;
  ok->onClick.AddListener([&] { ++second; });

  PressAt({150, 150});
  EXPECT_EQ(TakeJournal(), std::vector<std::string>{"ok.down"});
  EXPECT_TRUE(events().IsPointerOverUI());
  ReleaseAt({150, 150});
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.up", "ok.click"}));
  EXPECT_EQ(second, 1);

  // This removes the journal's own click listener along with the counter, while the down and up
  // listeners belong to other events and keep reporting.
  ok->onClick.RemoveAllListeners();
  ClickAt({150, 150});
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.down", "ok.up"}));
}

TEST_F(EventSystemTest, AClickOutsideEveryElementIsNotOverTheInterface) {
  Load([&](engine::Scene& scene) {
    AddButton(AddCanvas(scene, "canvas"), "ok", {{100, 100}, {300, 200}});
  });
  // One pixel past the button's right edge at x = 300. The later move to (300, 200) hits its
  // top-right corner exactly, which still counts as inside.
  ClickAt({301, 150});
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_FALSE(events().IsPointerOverUI());
  MouseFrame({300, 200});
  EXPECT_TRUE(events().IsPointerOverUI()) << "the edge belongs to the element";
}

// A button that is switched off still leaves its image in place, so the pointer remains over the
// interface. Hiding the object or its parent takes the image away too, and nothing is left to hit.
TEST_F(EventSystemTest, AButtonThatCannotBeUsedTakesNoPointerEvents) {
  struct Case {
    std::string name;
    std::function<void(Button&)> spoil;
    bool stillOverInterface;
  };
  const std::vector<Case> cases = {
      {"not interactable", [](Button& b) { b.SetInteractable(false); }, true},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }, true},
      {"object hidden", [](Button& b) { b.object().SetActive(false); }, false},
      {"parent hidden", [](Button& b) { b.object().parent()->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Button* ok = nullptr;
    Load([&](engine::Scene& scene) {
      SceneObject& panel = AddElement(AddCanvas(scene, "canvas"), "panel", {{0, 0}, {500, 500}});
      // The panel covers the click point as well. If it could be hit, the pointer would be over
      // the interface even with the button hidden, and the last two cases would prove nothing.
      panel.GetComponent<engine::Image>()->SetRaycastTarget(false);
      ok = &AddButton(panel, "ok", {{100, 100}, {300, 200}});
    });
    c.spoil(*ok);
    ClickAt({150, 150});
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(events().IsPointerOverUI(), c.stillOverInterface);
  }
}

TEST_F(EventSystemTest, TheTopMostOfTwoOverlappingElementsTakesTheClick) {
  struct Case {
    std::string name;
    int firstCanvasOrder;
    int secondCanvasOrder;
    bool sameCanvas;
    std::string clicked;
  };
  const std::vector<Case> cases = {
      {"same canvas: the later element", 0, 0, true, "second"},
      {"higher sort order wins although earlier", 2, 1, false, "first"},
      {"higher sort order wins when later", 0, 5, false, "second"},
      {"equal sort orders: the later canvas", 3, 3, false, "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Load([&](engine::Scene& scene) {
      SceneObject& one = AddCanvas(scene, "one", c.firstCanvasOrder);
      // With one shared canvas the second sort order is ignored and no second canvas is created.
      SceneObject& two = c.sameCanvas ? one : AddCanvas(scene, "two", c.secondCanvasOrder);
      AddButton(one, "first", {{0, 0}, {200, 200}});
      AddButton(two, "second", {{100, 100}, {300, 300}});
    });
    // The two buttons overlap between (100, 100) and (200, 200), so this point lies in both and
    // only their order decides. The journal must hold the winner's three entries and none from the
    // loser.
    ClickAt({150, 150});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{c.clicked + ".down", c.clicked + ".up",
                                                       c.clicked + ".click"}));
  }
}

TEST_F(EventSystemTest, AnImageAboveAButtonBlocksItUnlessItIsNoRaycastTarget) {
  SceneObject* cover = nullptr;
  Load([&](engine::Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "canvas");
    AddButton(canvas, "ok", {{0, 0}, {200, 200}});
    // Added after the button on the same canvas, so it is drawn above it and is hit first. It has
    // no button of its own, and the press must not fall through to the one below.
    cover = &AddElement(canvas, "cover", {{0, 0}, {100, 100}});
  });
  ClickAt({50, 50});
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_TRUE(events().IsPointerOverUI());

  cover->GetComponent<engine::Image>()->SetRaycastTarget(false);
  ClickAt({50, 50});
  EXPECT_EQ(TakeJournal().back(), "ok.click");
}

TEST_F(EventSystemTest, APressOnALabelInsideAButtonReachesTheButton) {
  Load([&](engine::Scene& scene) {
    Button& ok = AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {200, 100}});
    // The label has no RectTransform, so it covers the button's whole rectangle. The button must
    // get the press even when the label is the graphic that is hit.
    SceneObject& label = scene.CreateObject("label", &ok.object());
    label.AddComponent<engine::Text>().SetText("OK");
  });
  ClickAt({100, 50});
  EXPECT_EQ(TakeJournal().back(), "ok.click");
}

TEST_F(EventSystemTest, ReleasingElsewhereEndsTheHoldWithoutAClick) {
  Load([&](engine::Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "canvas");
    AddButton(canvas, "left", {{0, 0}, {100, 100}});
    AddButton(canvas, "right", {{200, 0}, {300, 100}});
  });
  // The press ties the pointer to "left". On release it gets the up although the pointer is
  // elsewhere, and "right" hears nothing at all, not even an up.
  PressAt({50, 50});
  MouseFrame({250, 50});
  ReleaseAt({250, 50});
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"left.down", "left.up"}));

  // The gap between the buttons, x 100 to 200, so no button is held when the release arrives over
  // "left".
  PressAt({150, 50});
  ReleaseAt({50, 50});
  EXPECT_TRUE(TakeJournal().empty()) << "a release alone is no click";
}

TEST_F(EventSystemTest, AButtonDisabledWhileHeldHearsTheReleaseButIsNotClicked) {
  Button* ok = nullptr;
  Load([&](engine::Scene& scene) {
    ok = &AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {100, 100}});
  });
  PressAt({50, 50});
  // Disabling must not swallow the up, or a listener that reacted to the down would never learn
  // that the hold ended. Only the click depends on the button being usable at release.
  ok->SetInteractable(false);
  ReleaseAt({50, 50});
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.down", "ok.up"}));
}

TEST_F(EventSystemTest, ATouchOverAButtonCountsForItsFingerOnly) {
  Load([&](engine::Scene& scene) {
    AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {100, 100}});
  });
  TouchFrame(3, {50, 50}, TouchPhase::Began);
  // Each finger is tracked under its own id, and the call without an argument asks about the
  // mouse. An id with no touch is over nothing.
  EXPECT_TRUE(events().IsPointerOverUI(3));
  EXPECT_FALSE(events().IsPointerOverUI(4));
  EXPECT_FALSE(events().IsPointerOverUI()) << "the mouse is elsewhere";
  EXPECT_EQ(TakeJournal(), std::vector<std::string>{"ok.down"});

  TouchFrame(3, {60, 50}, TouchPhase::Ended);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.up", "ok.click"}));
  // A new frame without a SetTouch drops the ended touch, and the step lets the event system
  // notice that finger 3 is gone.
  input().BeginFrame();
  test().Step();
  EXPECT_FALSE(events().IsPointerOverUI(3)) << "the touch is gone";
}

TEST_F(EventSystemTest, TouchesThatEndStrangelyClickAsAWholeTapOrNotAtAll) {
  Load([&](engine::Scene& scene) {
    AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {100, 100}});
  });
  TouchFrame(1, {50, 50}, TouchPhase::Began);
  // A canceled touch closes the hold with an up, even though it ends over the button, but gives no
  // click.
  TouchFrame(1, {50, 50}, TouchPhase::Canceled);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.down", "ok.up"}));

  // Began and ended between two frames: the backend only reports the end.
  TouchFrame(2, {50, 50}, TouchPhase::Ended);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.down", "ok.up", "ok.click"}));
  // Stepping without BeginFrame leaves the ended touch in the input, so the event system sees the
  // same end twice.
  test().Step();
  EXPECT_TRUE(TakeJournal().empty()) << "an ended touch still listed is not a second tap";
}

// Some platforms report a finger both as a touch and as a mouse button. Both arrive in the same
// frames at the same point here, and the journal must show one press, not two.
TEST_F(EventSystemTest, OneFingerSeenAsTouchAndMouseClicksOnce) {
  Load([&](engine::Scene& scene) {
    AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {100, 100}});
  });
  input().BeginFrame();
  input().SetPointerPosition({50, 50});
  input().PressMouseButton(0);
  input().SetTouch({0, {50, 50}, TouchPhase::Began});
  test().Step();
  input().BeginFrame();
  input().ReleaseMouseButton(0);
  input().SetTouch({0, {50, 50}, TouchPhase::Ended});
  test().Step();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"ok.down", "ok.up", "ok.click"}));
}

TEST_F(EventSystemTest, TheWindowSizeMapsScreenPointsOntoTheCanvas) {
  Load([&](engine::Scene& scene) {
    AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {100, 100}});
  });
  // Twice as wide as the canvas at the same height: bars of 540 pixels on either side.
  test().engine().services().device->SetScreenSize(2160, 2340);
  // This screen point lies in the left bar, outside the canvas. Shifted by the bar, 590 - 540 =
  // 50, the next click lands on the button.
  ClickAt({50, 50});
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_FALSE(events().IsPointerOverUI());
  ClickAt({590, 50});
  EXPECT_EQ(TakeJournal().back(), "ok.click");
}

// The four colours differ from each other, so each check can match one state only. Being pressed
// wins over being highlighted while the pointer is on the button, and leaving it shows the normal
// colour even though the hold goes on.
TEST_F(EventSystemTest, TheButtonTintsItsGraphicByItsState) {
  Button* ok = nullptr;
  Load([&](engine::Scene& scene) {
    ok = &AddButton(AddCanvas(scene, "canvas"), "ok", {{0, 0}, {100, 100}});
  });
  engine::ColorBlock colors;
  colors.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
  colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
  colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
  ok->SetColors(colors);
  auto tint = [&] { return ok->object().GetComponent<engine::Image>()->tint(); };

  MouseFrame({50, 50});
  EXPECT_EQ(tint(), colors.highlightedColor);
  PressAt({50, 50});
  EXPECT_EQ(tint(), colors.pressedColor);
  MouseFrame({500, 500});
  EXPECT_EQ(tint(), colors.normalColor) << "held but no longer over the button";
  ReleaseAt({500, 500});
  // The tint is read without a step in between, so the change of state has to reach the image at
  // once.
  ok->SetInteractable(false);
  EXPECT_EQ(tint(), colors.disabledColor);
}

}  // namespace
