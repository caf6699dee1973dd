/*
 * Runs the game controller inside a small simulated world and checks what it leaves in the store,
 * the analytics record, the device settings, the haptics record and the power bar. A scenario
 * seeds a store, builds a ControllerScene from it and advances time frame by frame; start-up
 * effects are read after the first Step, while resolution and map limits are read without one.
 * Presses, releases and waiting all go through Step and so share one clock. The expected numbers
 * follow from three rates: 0.75 of meter per tap, 0.4 of meter lost per second and 0.2 of bar fill
 * per second.
 */
#include "game/core/Managers/GameController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/UI/IconPanel.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/floor/Fabric.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingHaptics.h"
#include "tests/support/TestEngine.h"
#include "tests/support/world/GameWorld.h"

namespace {

using game::GameController;
using Kind = RecordingAnalytics::Kind;

constexpr float kFrame = 1.0f / 60.0f;

// The shared game world with the controller's bare line, the power bar, the tap meter and a
// button over the lower half of the screen.
class ControllerScene : public testing_support::GameWorld {
 public:
  explicit ControllerScene(engine::Platform platform = engine::Platform::Desktop,
                           std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>(),
                           engine::Vec2 screen = {1080.0f, 2340.0f})
      : GameWorld(Options(platform, std::move(store), screen)) {}

  // One frame after the input of `press`: the primary button goes down at `at`, or comes up
  // when it was down.
  void Step(bool press = false, engine::Vec2 at = {540.0f, 2000.0f}) {
    engine::Input& input = engine::GetInput();
    if (press) {
      PressAt(at);
    } else if (input.GetMouseButton(0)) {
      // The first frame of a Wait that follows a tap takes this branch, so the release is itself a
      // waited frame: Wait(1.5) after a tap is one release and 89 idle frames.
      ReleaseAt(at);
    } else {
      input.BeginFrame();
      input.SetPointerPosition(at);
      test().engine().Step(kFrame);
    }
  }
  void Wait(double seconds) {
    // The 0.5 rounds to the nearest frame. The float kFrame is slightly more than 1/60, so 1.5 /
    // kFrame comes out just under 90 and plain truncation would run 89 frames.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) Step();
  }

 private:
  // Static because it runs while the base class is still being constructed, before there is a
  // ControllerScene to call it on.
  static testing_support::WorldOptions Options(engine::Platform platform,
                                               std::unique_ptr<engine::Store> store,
                                               engine::Vec2 screen) {
    testing_support::WorldOptions options;
    options.platform = platform;
    options.store = std::move(store);
    options.screen = screen;
    options.line = testing_support::LineParts::None;
    options.tapInterface = true;
    options.scriptedAds = false;
    options.scriptedRandom = false;
    // The controller's own tests see the first start unless their store says otherwise.
    options.firstStart = true;
    return options;
  }
};

struct ExpectedCall {
  Kind kind;
  std::string name;
  std::vector<std::string> properties;
};

// Compares the recorded calls in order. Properties are matched by name and position, not by value,
// so a wrong ElapsedTime value would not fail here.
void ExpectCalls(const RecordingAnalytics& analytics, const std::vector<ExpectedCall>& expected) {
  // A size mismatch has to stop the helper, since the loop indexes both lists by the same i. It
  // returns from this function alone; the calling test goes on.
  ASSERT_EQ(analytics.calls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i) + " " + expected[i].name);
    const auto& call = analytics.calls()[i];
    EXPECT_EQ(call.kind, expected[i].kind);
    EXPECT_EQ(call.name, expected[i].name);
    std::vector<std::string> names;
    for (const auto& [name, value] : call.properties) names.push_back(name);
    EXPECT_EQ(names, expected[i].properties);
  }
}

// Property names in the order they are sent. The StartLevel events carry no CohortName, which is
// why their rows spell out two names instead.
const std::vector<std::string> kTrio{"Map", "ElapsedTime", "CohortName"};

// The start-up writes happen in the first frame, so one Step is enough. The calls are expected in
// this exact order, with the level events ahead of the session events.
TEST(ControllerStartUp, AFreshStartSetsTheFirstRunDefaultsAndSendsTheStartEvents) {
  auto store = std::make_unique<engine::Store>();
  store->SetInt("SessionNumber", 1);
  ControllerScene world(engine::Platform::Desktop, std::move(store));
  world.Step();
  engine::Store& saved = world.test().store();
  // The default of 1 makes a missing key fail, so the controller must really have written the 0.
  EXPECT_EQ(saved.GetInt("IsFirstStart", 1), 0);
  // This is the float 0.65 widened to double and printed with 17 digits. A double 0.65 would give
  // a different string.
  EXPECT_EQ(saved.GetString("Currency"), "0.64999997615814209");
  EXPECT_EQ(saved.KindOf("WorldRank"), engine::StoredKind::Float);
  EXPECT_EQ(saved.GetFloat("WorldRank"), 7.8881265e9f);
  EXPECT_EQ(saved.GetInt("StartLevel"), 1);
  EXPECT_EQ(saved.GetInt("EventSendedSessionNumber"), 1);
  EXPECT_EQ(saved.GetInt("CandyLevel_1"), 1);
  EXPECT_FALSE(saved.GetString("FirstVisit").empty());
  // The controller still holds 1 for the current run although the stored flag is already 0; the
  // next start is the one that reads the 0.
  EXPECT_EQ(world.controller().firstStart, 1);
  ExpectCalls(*world.analytics, {{Kind::Interactable, "", {}},
                                 {Kind::LevelStarted, "LevelID_1", kTrio},
                                 {Kind::Event, "StartLevel_1", {"Map", "ElapsedTime"}},
                                 {Kind::Event, "SessionStart_1", kTrio},
                                 {Kind::Event, "SessionStart_1_Map_1", kTrio}});
}

// Session events go out when the session number is past the last one sent, and stop before launch
// 10. The per-map session event appears at launch 2 but no longer at launch 5. A highest map
// beyond the stored StartLevel sends the start of that level in place of ContinueLevel.
TEST(ControllerStartUp, LaterStartsSendOnlyWhatIsDueAndNeverTheFirstRunDefaults) {
  struct Case {
    const char* name;
    int session;
    int eventSent;
    int startLevel;
    std::vector<ExpectedCall> calls;
  };
  const std::vector<Case> cases = {
      {"reload in the same run",
       3,
       3,
       1,
       {{Kind::Interactable, "", {}}, {Kind::Event, "ContinueLevel_1", {}}}},
      {"launch 2",
       2,
       1,
       1,
       {{Kind::Interactable, "", {}},
        {Kind::Event, "ContinueLevel_1", {}},
        {Kind::Event, "SessionStart_2", kTrio},
        {Kind::Event, "SessionStart_2_Map_1", kTrio}}},
      {"launch 5",
       5,
       4,
       1,
       {{Kind::Interactable, "", {}},
        {Kind::Event, "ContinueLevel_1", {}},
        {Kind::Event, "SessionStart_5", kTrio}}},
      {"launch 9",
       9,
       8,
       1,
       {{Kind::Interactable, "", {}},
        {Kind::Event, "ContinueLevel_1", {}},
        {Kind::Event, "SessionStart_9", kTrio}}},
      {"launch 10", 10, 9, 1, {{Kind::Interactable, "", {}}, {Kind::Event, "ContinueLevel_1", {}}}},
      {"a new map opened",
       4,
       4,
       1,
       {{Kind::Interactable, "", {}},
        {Kind::LevelStarted, "LevelID_2", kTrio},
        {Kind::Event, "StartLevel_2", {"Map", "ElapsedTime"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = std::make_unique<engine::Store>();
    store->SetInt("IsFirstStart", 0);
    store->SetInt("SessionNumber", c.session);
    store->SetInt("EventSendedSessionNumber", c.eventSent);
    store->SetInt("StartLevel", c.startLevel);
    store->SetString("Currency", "0");
    // The row is picked out by its name, so renaming it in the table would silently drop this seed
    // and turn it into an ordinary reload.
    if (std::string(c.name) == "a new map opened") store->SetInt("MaxMapID", 2);
    ControllerScene world(engine::Platform::Desktop, std::move(store));
    world.Step();
    ExpectCalls(*world.analytics, c.calls);
    EXPECT_EQ(world.test().store().GetString("Currency"), "0") << "no starting coins again";
    EXPECT_TRUE(world.fabric().started) << "a later start runs the line at once";
    EXPECT_EQ(world.controller().firstStart, 0);
  }
}

// Android is brought to a width of 720 with the aspect ratio kept: 2400 * 720 / 1080 = 1600 and
// 3120 * 720 / 1440 = 1560. Desktop keeps its own size. No frame is stepped, so the settings must
// be in place once the scene is built.
TEST(ControllerCreation, SetsTheResolutionPerPlatform) {
  struct Case {
    engine::Platform platform;
    engine::Vec2 screen;
    int width;
    int height;
  };
  const Case cases[] = {
      {engine::Platform::Android, {1080, 2400}, 720, 1600},
      {engine::Platform::Android, {1440, 3120}, 720, 1560},
      {engine::Platform::Desktop, {900, 1950}, 900, 1950},
  };
  for (const auto& c : cases) {
    ControllerScene world(c.platform, std::make_unique<engine::Store>(), c.screen);
    engine::Device& device = engine::GetDevice();
    EXPECT_EQ(device.screenWidth(), c.width);
    EXPECT_EQ(device.screenHeight(), c.height);
    EXPECT_EQ(device.targetFrameRate(), 60);
    EXPECT_EQ(device.vSyncCount(), 0);
  }
}

// The highest map is brought into 1 to 12 and the current map is then held to it: 13 and 40 become
// 12 and 12, while 7 with a highest map of 3 becomes 3.
TEST(ControllerCreation, ClampsStoredMapNumbersToTheTwelveMaps) {
  struct Case {
    int map;
    int maxMap;
    int expectedMap;
    int expectedMax;
  };
  const Case cases[] = {{0, 0, 1, 1}, {13, 40, 12, 12}, {7, 3, 3, 3}, {4, 6, 4, 6}};
  for (const auto& c : cases) {
    auto store = std::make_unique<engine::Store>();
    store->SetInt("MapID", c.map);
    store->SetInt("MaxMapID", c.maxMap);
    ControllerScene world(engine::Platform::Desktop, std::move(store));
    EXPECT_EQ(world.controller().mapID, c.expectedMap);
    EXPECT_EQ(world.controller().maxMapID, c.expectedMax);
    EXPECT_EQ(game::UpgradeManager::instance->mapID, c.expectedMap) << "both read one map";
  }
}

// The tap meter scenarios: a tap is a press outside the interface in a frame of its own.
class TapMeter : public ::testing::Test {
 public:
  // The first frame lets the start-up run, so the taps that follow meet a started controller with
  // its meter at about 0.
  TapMeter() { world.Step(); }
  void Tap() { world.Step(true); }
  GameController& controller() { return world.controller(); }
  ControllerScene world;
};

// The first tap lifts the meter to 0.75 and 1.5 s take away 0.6, leaving 0.15. The second tap
// brings it to 0.9, which is past the level that starts the boost.
TEST_F(TapMeter, TwoTapsOneAndAHalfSecondsApartStartTheBoost) {
  Tap();
  world.Wait(1.5);
  EXPECT_NEAR(controller().tapTimer, 0.15f, 0.02f);
  EXPECT_FALSE(controller().tapBoost);
  Tap();
  EXPECT_TRUE(controller().tapBoost);
  EXPECT_TRUE(world.fabric().tapBoost);
}

// Two seconds take away 0.8, so the meter falls to -0.05 and the count restarts. The second tap
// reaches just 0.7 and counts as the first of a new series.
TEST_F(TapMeter, TwoTapsTwoSecondsApartDoNot) {
  Tap();
  world.Wait(2.0);
  Tap();
  EXPECT_FALSE(controller().tapBoost);
  EXPECT_EQ(controller().tapCount, 1);
}

// Three seconds would take 1.2 from a meter of 0, but it stops at -1. The taps then give -0.25,
// 0.5 and 1.25. A tap that leaves the meter below zero does not keep its count, hence 0 after the
// first and 1 after the second.
TEST_F(TapMeter, FromRestTheThirdQuickTapStartsTheBoost) {
  world.Wait(3.0);
  EXPECT_FLOAT_EQ(controller().tapTimer, -1.0f);
  Tap();
  EXPECT_NEAR(controller().tapTimer, -0.25f, 0.01f);
  EXPECT_EQ(controller().tapCount, 0) << "the count restarts in the same frame";
  Tap();
  EXPECT_NEAR(controller().tapTimer, 0.5f, 0.02f);
  EXPECT_EQ(controller().tapCount, 1);
  EXPECT_FALSE(controller().tapBoost);
  Tap();
  EXPECT_TRUE(controller().tapBoost);
}

TEST_F(TapMeter, AFullMeterKeepsTheBoostForThreeAndThreeQuarterSeconds) {
  Tap();
  Tap();
  Tap();
  EXPECT_NEAR(controller().tapTimer, 1.5f - 0.4f * kFrame, 1e-5f);
  world.Wait(3.7);
  EXPECT_TRUE(controller().tapBoost);
  world.Wait(0.1);
  EXPECT_FALSE(controller().tapBoost);
}

TEST_F(TapMeter, APressOnAButtonOrOnAFullBoxIsNoTap) {
  // The default press point at y 2000 lies above the button, which covers the lower half of the
  // 2340 high screen; y 300 lies on it.
  world.Step(true, {540.0f, 300.0f});  // on the button
  EXPECT_EQ(controller().tapCount, 0);
  world.fabric().fullWarn = true;
  Tap();
  EXPECT_EQ(controller().tapCount, 0);
  EXPECT_TRUE(world.haptics->played.empty());
}

// After one tap the meter is about 0.74 and the slider shows 0.74 / 0.9, roughly 0.83. After the
// second it is near 1.49, above 0.8, so the slider shows 1 rather than a ratio.
TEST_F(TapMeter, TheDisplayShowsFullAboveEightTenthsAndTheMeterOverNineTenthsBelow) {
  Tap();
  ASSERT_LT(controller().tapTimer, 0.8f);
  EXPECT_FLOAT_EQ(controller().slider->value(), controller().tapTimer / 0.9f);
  Tap();
  EXPECT_FLOAT_EQ(controller().slider->value(), 1.0f);
}

// The preset depends on the platform and on where the tap leaves the meter. Above zero a desktop
// plays a light impact and a phone plays nothing; the mute setting silences the desktop as well.
TEST(TapHaptics, FollowThePlatformTableAndTheMutedSetting) {
  using engine::HapticPreset;
  struct Case {
    engine::Platform platform;
    int quickTaps;  // from a meter of 0
    bool muted;
    std::vector<HapticPreset> played;
  };
  const Case cases[] = {
      // Meter after each tap: 0.75, 1.5, 1.5.
      {engine::Platform::Desktop,
       3,
       false,
       {HapticPreset::LightImpact, HapticPreset::LightImpact, HapticPreset::LightImpact}},
      {engine::Platform::Android, 3, false, {}},
      {engine::Platform::Desktop, 3, true, {}},
  };
  for (const auto& c : cases) {
    ControllerScene world(c.platform);
    if (c.muted) {
      // The mute setting lives on an icon panel, which the plain scene lacks, so the row adds one
      // before the first frame.
      world.test().engine()
          .scenes()
          .active()
          ->CreateObject("Icons")
          .AddComponent<game::IconPanel>()
          .vibrationMuted = true;
    }
    world.Step();
    for (int i = 0; i < c.quickTaps; ++i) world.Step(true);
    EXPECT_EQ(world.haptics->played, c.played);
  }
  // From the resting meter of -1 a tap leaves it at -0.25: heavy on a desktop, light on a phone.
  for (auto [platform, preset] :
       {std::pair{engine::Platform::Desktop, HapticPreset::HeavyImpact},
        std::pair{engine::Platform::Android, HapticPreset::LightImpact}}) {
    ControllerScene world(platform);
    // Without this wait the tap would start from a meter near 0 and land in the range covered by
    // the table above.
    world.Wait(3.0);
    world.Step(true);
    EXPECT_EQ(world.haptics->played, std::vector<HapticPreset>{preset});
  }
}

// The target is 0.5 minus a third of the line's period. The bar closes in at 0.2 per second, so it
// stands at 0.2 after one second and reaches 0.4 after two. It stops once it is about one frame's
// movement away (0.2 / 60 = 0.0033), which the tolerance of 0.0035 allows for.
TEST(PowerBar, MovesTowardsTheLinesPaceAndRestsNearIt) {
  ControllerScene world;
  world.Step();                        // the first frame restores the stored period
  world.fabric().cutTimerBase = 0.3f;  // target 0.5 - 0.1 = 0.4
  world.Wait(1.0);
  EXPECT_NEAR(world.powerBar->fillAmount(), 0.2f, 0.01f);
  EXPECT_NEAR(world.powerBarBlack->fillAmount(), world.powerBar->fillAmount() + 0.03f, 1e-5f);
  world.Wait(2.0);
  EXPECT_NEAR(world.powerBar->fillAmount(), 0.4f, 0.0035f);
  // The colour follows the fill: green is twice the fill, 2 * 0.4 = 0.8, and red is what remains
  // to 1.
  engine::Color color = world.powerBar->color();
  EXPECT_NEAR(color.g, 0.8f, 0.01f);
  EXPECT_NEAR(color.r, 0.2f, 0.01f);

  world.fabric().fullWarn = true;  // a full box drains the bar
  world.Wait(1.0);
  EXPECT_NEAR(world.powerBar->fillAmount(), 0.2f, 0.01f);
}

// The boosted period is 1.2 / (1 + 1) = 0.6, and 0.5 - 0.6 / 3 = 0.3. At 0.2 per second the bar
// needs 1.5 s, so the 3 s wait leaves it at rest.
TEST(PowerBar, TheWindDividesThePeriodByItsLevelPlusOne) {
  ControllerScene world;
  world.Step();
  world.fabric().cutTimerBase = 1.2f;  // alone the target would be 0.1
  world.controller().windBoost = true;
  world.controller().windBoostLevel = 1;  // period 0.6: target 0.3
  world.Wait(3.0);
  EXPECT_NEAR(world.powerBar->fillAmount(), 0.3f, 0.0035f);
}

}  // namespace
