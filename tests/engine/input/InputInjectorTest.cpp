/*
 * Plays lists of scripted input actions into a running engine and checks which frame each effect
 * falls in. Play builds an injector from the actions and Continue feeds it once before each 60 Hz
 * frame; the injector drives the engine's input, and the buttons' listeners write what reaches
 * them to the journal. Problems come back through a callback into reports, each led by the line
 * number of its action. An action's time counts engine time unless the action is relative, so time
 * 1.0 falls in frame 60 and time 0 in frame 1.
 */
#include "engine/input/InputInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/DebugScreen.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::InputAction;
using engine::InputActionKind;
using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

// A canvas of the screen's size with buttons that journal their clicks, downs and ups with the
// frame they came in ("Buy.click@61"); the injector plays before each frame as a headless run.
class InputInjectorTest : public ::testing::Test {
 protected:
  // Build is called from SetUp and not from a constructor, so that the override in a derived
  // fixture is the one that runs.
  void SetUp() override {
    test.LoadScene([this](engine::Scene& scene) {
      canvas = &scene.CreateObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
      Build(scene);
    });
  }

  virtual void Build(engine::Scene&) {
    // Two buttons share a name to make the occurrence number count; the journal tells them apart
    // by their lower edge, 100 or 300.
    AddButton("Buy", {{100, 100}, {300, 200}});
    AddButton("Buy", {{100, 300}, {300, 400}});
    AddButton("Hidden", {{100, 500}, {300, 600}}).object().SetActive(false);
    AddButton("Under", {{500, 100}, {700, 200}});
    // A plain image over "Under" takes its presses.
    AddElement("Cover", {{450, 50}, {750, 250}});
  }

  SceneObject& AddElement(const std::string& name, Rect rect) {
    SceneObject& object = canvas->scene().CreateObject(name, canvas);
    auto& layout = object.AddComponent<engine::RectTransform>();
    // With anchor and pivot at the lower left corner, the rectangle's minimum serves directly as
    // the position: {{100, 100}, {300, 200}} lies at (100, 100) and measures 200 by 100.
    layout.SetAnchor({0.0f, 0.0f});
    layout.SetPivot({0.0f, 0.0f});
    layout.SetAnchoredPosition(rect.min);
    layout.SetSizeDelta(rect.size());
    object.AddComponent<engine::Image>();
    return object;
  }

  engine::Button& AddButton(const std::string& name, Rect rect) {
    auto& button = AddElement(name, rect).AddComponent<engine::Button>();
    std::string label = name + "@" + std::to_string(static_cast<int>(rect.min.y));
    // Makes one listener per event. The label is copied because the listener outlives this call,
    // while the frame count is read when the event fires.
    auto note = [this, label](const char* what) {
      return [this, label, what] {
        journal.push_back(label + "." + what + "@" +
                          std::to_string(test.engine().time().frameCount));
      };
    };
    button.onClick.AddListener(note("click"));
    button.onPointerDown.AddListener(note("down"));
    button.onPointerUp.AddListener(note("up"));
    return button;
  }

  void Play(std::vector<InputAction> actions, double seconds) {
    injector = std::make_unique<engine::InputInjector>(
        std::move(actions), [this](int line, const std::string& problem) {
          reports.push_back(std::to_string(line) + ": " + problem);
        });
    Continue(seconds);
  }

  void Continue(double seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    // Adding 0.5 rounds to the nearest frame, so 0.25 s gives 15 frames and a product a hair under
    // a whole number loses none.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
      // The injector is given the time at which the coming frame will end: before frame 60 the
      // clock stands at 59/60 s, so an action at 1.0 s plays in that frame.
      injector->Feed(test.engine(), test.engine().time().time + kFrame, true);
      test.Step(1, kFrame);
    }
  }

  static InputAction Click(double time, std::string target, int line, int occurrence = 1) {
    InputAction action;
    action.kind = InputActionKind::Click;
    action.time = time;
    action.target = std::move(target);
    action.occurrence = occurrence;
    action.line = line;
    return action;
  }

  testing_support::TestEngine test;
  SceneObject* canvas = nullptr;
  std::unique_ptr<engine::InputInjector> injector;
  std::vector<std::string> journal;
  std::vector<std::string> reports;
};

TEST_F(InputInjectorTest, AClickPressesInItsFrameAndReleasesInTheNext) {
  Play({Click(1.0, "Buy", 1)}, 2.0);
  // The release falls one frame after the press, and the up comes before the click within it.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Buy@100.down@60", "Buy@100.up@61", "Buy@100.click@61"}));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(injector->Finished());
}

TEST_F(InputInjectorTest, ANumberAfterTheNameTakesThatShownObjectInSceneOrder) {
  // The 2 asks for the second shown "Buy", the one at 300; 0.5 s is frame 30 and the release is in
  // frame 31.
  Play({Click(0.5, "Buy", 1, 2)}, 1.0);
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal.back(), "Buy@300.click@31");
}

TEST_F(InputInjectorTest, AHiddenObjectIsReportedAndACoveredButtonIsNotPressed) {
  Play({Click(0.5, "Hidden", 4), Click(0.5, "Under", 5), Click(0.5, "Buy", 6, 3)}, 1.0);
  EXPECT_TRUE(journal.empty());
  // The press on "Under" is played and lands on "Cover" without a report, which leaves two
  // problems from three actions.
  EXPECT_EQ(reports, (std::vector<std::string>{"4: nothing named \"Hidden\" is shown",
                                               "6: nothing named \"Buy\" (shown object 3) is "
                                               "shown"}));
  EXPECT_EQ(injector->problemCount(), 2);
}

TEST_F(InputInjectorTest, ARelativeTimeAfterAWaitCountsFromTheFrameTheWaitEnded) {
  InputAction waitFor;
  waitFor.kind = InputActionKind::WaitFor;
  waitFor.time = 0.0;
  waitFor.target = "Hidden";
  waitFor.seconds = 10.0;
  InputAction click = Click(1.0, "Hidden", 2);
  // Counted from the start of the engine, the click would be due in frame 60, while the object is
  // still hidden.
  click.relative = true;
  Play({waitFor, click}, 2.0);
  EXPECT_TRUE(journal.empty());
  canvas->scene().FindByName("Hidden", true)->SetActive(true);
  // Shown after frame 120: the wait ends in frame 121, the click presses in frame 181.
  Continue(3.5);
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_EQ(journal.front(), "Hidden@500.down@181");
  EXPECT_TRUE(reports.empty());
}

TEST_F(InputInjectorTest, AWaitThatTimesOutIsReportedAndThePlayGoesOn) {
  InputAction waitGone;
  waitGone.kind = InputActionKind::WaitGone;
  waitGone.target = "Buy";
  waitGone.seconds = 1.0;
  waitGone.line = 3;
  InputAction click = Click(0.0, "Buy", 4);
  click.relative = true;
  Play({waitGone, click}, 2.0);
  EXPECT_EQ(reports, std::vector<std::string>{"3: \"Buy\" was still shown at the end of the wait"});
  ASSERT_FALSE(journal.empty());
  // The wait gives up at 1.0 s, and a relative time of 0 presses in that same frame, 60.
  EXPECT_EQ(journal.front(), "Buy@100.down@60");
}

TEST_F(InputInjectorTest, AHoldKeepsThePointerDownForItsSeconds) {
  InputAction hold = Click(0.5, "Buy", 1);
  hold.kind = InputActionKind::Hold;
  hold.seconds = 1.0;
  // Both actions are due at 0.5 s. The hold presses in frame 30 and lets go 60 frames later.
  Play({hold, Click(0.5, "Buy", 2, 2)}, 3.0);
  // The second click waits until the hold has let go of the pointer, a frame later.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Buy@100.down@30", "Buy@100.up@90", "Buy@100.click@90",
                                      "Buy@300.down@91", "Buy@300.up@92", "Buy@300.click@92"}));
}

TEST_F(InputInjectorTest, ADragMovesThePointerAndLetsGoAtTheEnd) {
  InputAction drag;
  drag.kind = InputActionKind::Drag;
  drag.from = {150, 150};
  drag.to = {150, 350};
  drag.seconds = 0.5;
  Play({drag}, 0.25);
  engine::Input& input = *test.engine().services().input;
  // Fifteen frames have run, 14 of them since the press, of the 30 the drag takes; the pointer is
  // at about 243, between the two buttons.
  EXPECT_TRUE(input.GetMouseButton(0));
  // Pressed in the first frame (ending at 1/60 s), a quarter second in: 7/15 of the way.
  EXPECT_NEAR(input.pointerPosition().y, 150.0f + 200.0f * 7.0f / 15.0f, 0.01f);
  // The drag ends 0.5 s after its press in frame 1, in frame 31.
  Continue(1.0);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.pointerPosition(), (Vec2{150, 350}));
  // Pressed on one button and let go over another: no click.
  EXPECT_EQ(journal, (std::vector<std::string>{"Buy@100.down@1", "Buy@100.up@31"}));
}

TEST_F(InputInjectorTest, AKeyIsDownForOneFrame) {
  InputAction key;
  key.kind = InputActionKind::Key;
  key.key = engine::Key::Space;
  Play({key}, 1.0 / 60.0);
  engine::Input& input = *test.engine().services().input;
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Space));
  Continue(1.0 / 60.0);
  EXPECT_FALSE(input.GetKey(engine::Key::Space));
  EXPECT_TRUE(injector->Finished());
}

TEST_F(InputInjectorTest, AFullScreenAdvertisementTakesThePressesUntilItIsSkipped) {
  auto& ads = dynamic_cast<engine::SimulatedAdvertising&>(*test.engine().services().ads);
  engine::Ref<engine::Component> owner(canvas->GetComponent<engine::Canvas>());
  std::vector<bool> results;
  ads.ShowRewardedVideo(
      "Test", [&](bool success) { results.push_back(success); }, owner);
  InputAction skip;
  skip.kind = InputActionKind::SkipAd;
  skip.time = 1.0;
  skip.line = 2;
  InputAction skipAgain = skip;
  skipAgain.line = 4;
  // The first click is swallowed by the advertisement without a report, the skip ends it with
  // false, and the click at 1.5 s gets through in frame 90. The second skip finds nothing left to
  // end.
  Play({Click(0.5, "Buy", 1), skip, Click(1.5, "Buy", 3), skipAgain}, 2.0);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Buy@100.down@90", "Buy@100.up@91", "Buy@100.click@91"}));
  EXPECT_EQ(reports, std::vector<std::string>{"4: no advertisement is showing"});
}

// A world object is pressed where the main camera shows it.
class InputInjectorWorldTest : public InputInjectorTest {
 protected:
  void Build(engine::Scene& scene) override {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
    scene.CreateObject("Spinner").transform().SetPosition({2.0f, 1.0f, 0.0f});
  }
};

TEST_F(InputInjectorWorldTest, AWorldObjectIsPressedAtItsScreenPosition) {
  Play({Click(0.0, "Spinner", 1)}, 1.0 / 60.0);
  engine::Input& input = *test.engine().services().input;
  const auto* camera = engine::Camera::MainOf(canvas->scene());
  engine::Vec3 expected = camera->WorldToScreenPoint({2.0f, 1.0f, 0.0f});
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.pointerPosition(), (Vec2{expected.x, expected.y}));
  EXPECT_TRUE(reports.empty());
}

// A page with one input row that journals what it is sent.
class EchoPage : public engine::DebugPage {
 public:
  // Keeps a reference, so the vector has to be alive whenever a row sends its text.
  explicit EchoPage(std::vector<std::string>& sent) : sent_(sent) {}
  std::string GetTitle() const override { return "Echo"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(engine::DebugPageScreen& screen) override {
    // This row takes no input, which makes it the wrong target for the second send below.
    screen.AddValueLabel("A label", [] { return std::string(); }, false);
    screen.AddInputRow("Say", "text", [this](const std::string& text) { sent_.push_back(text); },
                       [] { return std::string(); });
  }

 private:
  std::vector<std::string>& sent_;
};

TEST_F(InputInjectorTest, ADebugSendTypesIntoAPageRowAndSendsIt) {
  std::vector<std::string> sent;
  test.engine().services().debugScreen = std::make_unique<engine::DebugScreen>(
      std::vector<engine::DebugScreen::PageFactory>{
          [&sent] { return std::make_unique<EchoPage>(sent); }});
  auto send = [](std::string page, std::string row, std::string text, int line) {
    InputAction action;
    action.kind = InputActionKind::DebugSend;
    action.time = 0.1;
    action.target = std::move(page);
    action.row = std::move(row);
    action.text = std::move(text);
    action.line = line;
    return action;
  };
  // All three are due at 0.1 s, and a failed send does not stop the one after it.
  Play({send("Echo", "Say", "hello", 1), send("Echo", "A label", "x", 2),
        send("Nothing", "Say", "x", 3)},
       0.5);
  EXPECT_EQ(sent, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "2: the debug page \"Echo\" has no input row \"A label\"",
                         "3: no debug page is titled \"Nothing\""}));
}

}  // namespace
