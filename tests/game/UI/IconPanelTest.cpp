/*
 * Checks the settings icons with their stored mute flags, the restart button, and a separate pulse
 * animation. SettingsScene fills a store, hands it to a test engine and registers a builder for
 * scene 1, so the first load and a restart create the panel in the same way. Clicks go through the
 * panel, and the tests then compare its flags, the icon colours, the global listener volume and
 * the stored keys. The pulse test uses a plain scene and samples the scale frame by frame.
 */
#include "game/UI/IconPanel.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/UI/WaveAnim.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Color;
using game::IconPanel;

constexpr Color kOn{0.2f, 0.8f, 0.4f, 1.0f};
constexpr Color kOff{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kSceneColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kFrame = 1.0f / 60.0f;

// The settings panel in the game scene (build index 1, which a restart loads again), on a
// store that the test fills first.
class SettingsScene {
 public:
  // An absent argument leaves its key out of the store, which is a different case from a stored 0.
  // The store must be filled before LoadNow, because the panel applies the settings when the scene
  // creates it.
  explicit SettingsScene(std::optional<int> audioMute = std::nullopt,
                         std::optional<int> vibMute = std::nullopt) {
    auto store = std::make_unique<engine::Store>();
    if (audioMute) store->SetInt("AudioMute", *audioMute);
    if (vibMute) store->SetInt("VibMute", *vibMute);
    engine::Services services;
    services.store = std::move(store);
    test.emplace(std::move(services));
    // The builder captures `this` and runs again on a restart, so the SettingsScene must stay at
    // its address while the engine lives. Each run points `panel` at the new component.
    test->engine().scenes().Register(1, "Game", [this](engine::Scene& scene) { Build(scene); });
    test->engine().scenes().LoadNow(1);
  }

  std::optional<testing_support::TestEngine> test;
  IconPanel* panel = nullptr;

 private:
  void Build(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("Settings");
    panel = &root.AddComponent<IconPanel>();
    panel->activeColor = kOn;
    panel->deactiveColor = kOff;
    panel->audioIcon = &root.AddChild("AudioIcon").AddComponent<engine::Image>();
    panel->vibrationIcon = &root.AddChild("VibrationIcon").AddComponent<engine::Image>();
    engine::SceneObject& settings = root.AddChild("Panel");
    // The panel starts closed, so the first click on the settings button must open it.
    settings.SetActive(false);
    panel->settingsPanel = &settings;
  }
};

struct StoredCase {
  std::optional<int> audioMute;
  std::optional<int> vibMute;
  bool audioMuted;
  bool vibrationMuted;
};

class StoredSettings : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredSettings, AreAppliedWhenTheSceneCreatesThePanel) {
  const StoredCase& c = GetParam();
  SettingsScene world(c.audioMute, c.vibMute);
  IconPanel& panel = *world.panel;
  EXPECT_EQ(panel.audioMuted, c.audioMuted);
  EXPECT_EQ(panel.vibrationMuted, c.vibrationMuted);
  EXPECT_EQ(IconPanel::VibrationMuted(), c.vibrationMuted);
  EXPECT_EQ(engine::GetAudio().listenerVolume(), c.audioMuted ? 0.0f : 1.0f);
  // A setting that is on keeps the icon's scene colour.
  EXPECT_EQ(panel.audioIcon->color(), c.audioMuted ? kOff : kSceneColor);
  // Loading only recolours a muted icon. An unmuted one stays white, and kOn appears only after a
  // click turns the setting back on.
  EXPECT_EQ(panel.vibrationIcon->color(), c.vibrationMuted ? kOff : kSceneColor);
}

INSTANTIATE_TEST_SUITE_P(IconPanel, StoredSettings,
                         testing::Values(StoredCase{std::nullopt, std::nullopt, false, false},
                                         StoredCase{0, 0, false, false},
                                         StoredCase{1, std::nullopt, true, false},
                                         StoredCase{std::nullopt, 1, false, true},
                                         StoredCase{1, 1, true, true}));

TEST(IconPanelClicks, FlipEachSettingWithItsColourVolumeAndKey) {
  SettingsScene world;
  IconPanel& panel = *world.panel;
  engine::Store& store = world.test->store();
  // 0.4 differs from both volumes the panel sets, so a mute that restored the earlier volume would
  // be noticed.
  engine::GetAudio().SetListenerVolume(0.4f);

  panel.ClickAudio();
  EXPECT_TRUE(panel.audioMuted);
  EXPECT_EQ(engine::GetAudio().listenerVolume(), 0.0f);
  EXPECT_EQ(panel.audioIcon->color(), kOff);
  // The default of -1 separates a missing key from a stored 0, which matters after the second
  // click.
  EXPECT_EQ(store.GetInt("AudioMute", -1), 1);
  panel.ClickAudio();
  EXPECT_FALSE(panel.audioMuted);
  // Exactly 1, not the volume from before the mute.
  EXPECT_EQ(engine::GetAudio().listenerVolume(), 1.0f);
  EXPECT_EQ(panel.audioIcon->color(), kOn);
  EXPECT_EQ(store.GetInt("AudioMute", -1), 0);

  panel.ClickVibration();
  EXPECT_TRUE(IconPanel::VibrationMuted());
  EXPECT_EQ(panel.vibrationIcon->color(), kOff);
  EXPECT_EQ(store.GetInt("VibMute", -1), 1);
  panel.ClickVibration();
  EXPECT_FALSE(IconPanel::VibrationMuted());
  EXPECT_EQ(panel.vibrationIcon->color(), kOn);
  EXPECT_EQ(store.GetInt("VibMute", -1), 0);
}

TEST(IconPanelClicks, TheSettingsButtonOpensAndClosesThePanel) {
  SettingsScene world;
  // The reference is taken once, as both clicks act on the same object and no scene load comes
  // between them.
  engine::SceneObject& settings = *world.panel->settingsPanel.get();
  world.panel->ClickSettings();
  EXPECT_TRUE(settings.activeSelf());
  world.panel->ClickSettings();
  EXPECT_FALSE(settings.activeSelf());
}

TEST(IconPanelRestart, StopsTheTweensAndTheNewSceneMutesAgain) {
  SettingsScene world;
  world.panel->ClickAudio();
  world.panel->ClickVibration();
  engine::SceneObject& moving = engine::GetScene().CreateObject("Moving");
  bool completed = false;
  // Ten seconds is far longer than the single frame stepped below, so the callback could run only
  // if stopping the tweens also completed them.
  engine::Move(moving, {5.0f, 0.0f, 0.0f}, 10.0f).OnComplete([&completed] { completed = true; });
  // The volume is raised by hand after the mute, so the 0 at the end must come from the new scene
  // reading the stored flag.
  engine::GetAudio().SetListenerVolume(1.0f);
  IconPanel* before = world.panel;

  before->ClickRestart();
  // The tweens have to be gone as soon as the click returns, before a frame could move an object
  // of the scene being left.
  EXPECT_EQ(engine::GetTweens().runningCount(), 0u);
  world.test->Step(1, kFrame);
  EXPECT_FALSE(completed);
  // The new scene exists only after the step. `before` is compared as an address and no longer
  // dereferenced.
  ASSERT_NE(world.panel, before);
  EXPECT_EQ(IconPanel::instance.get(), world.panel);
  EXPECT_TRUE(world.panel->audioMuted);
  EXPECT_TRUE(IconPanel::VibrationMuted());
  EXPECT_EQ(engine::GetAudio().listenerVolume(), 0.0f);
}

TEST(WaveAnimPulse, GrowsByAThirteenthThenShrinksAndNeverOverlaps) {
  testing_support::TestEngine test;
  engine::SceneObject* pulsed = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    pulsed = &scene.CreateObject("Badge");
    // A starting scale of 2 shows that the pulse is relative: it grows by 2/13 to about 2.154,
    // where a fixed 1/13 would reach 2.077.
    pulsed->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    pulsed->AddComponent<game::WaveAnim>();
  });
  auto scaleX = [&] { return pulsed->transform().localScale().x; };
  float largest = 0.0f;
  // 0.6 s up and 0.3 s down; the next pulse starts on the frame after.
  for (int frame = 0; frame < 54; ++frame) {
    test.Step(1, kFrame);
    largest = std::max(largest, scaleX());
  }
  // 54 frames at 60 per second are 0.9 s, or 36 frames up and 18 down, so one pulse has just ended
  // and the scale is back at 2.
  EXPECT_FLOAT_EQ(largest, 2.0f + 2.0f / 13.0f);
  EXPECT_FLOAT_EQ(scaleX(), 2.0f);
  // 200 frames cover several more pulses. A pulse that began before the last one ended would start
  // from an enlarged scale and pass the upper bound; 1e-5 leaves room for float rounding.
  for (int frame = 0; frame < 200; ++frame) {
    test.Step(1, kFrame);
    EXPECT_LE(scaleX(), 2.0f + 2.0f / 13.0f + 1e-5f);
    EXPECT_GE(scaleX(), 2.0f - 1e-5f);
  }
}

}  // namespace
