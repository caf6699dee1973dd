/*
 * Builds a gear button and the panel behind it, then wires both to one IconPanel component that
 * sits on the gear button. BuildSettings creates that component first, because the click handlers
 * refer to it, and fills in its panel and icon pointers as the widgets come into being. The toggle
 * rows, the gear and the restart button call IconPanel methods, the privacy button goes to the
 * UIManager, and the language row hands its dropdown to a ChooseLanguage component.
 */
#include "content/scenes/SettingsPanel.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"
#include "game/UI/IconPanel.h"
#include "game/core/Scenes/ChooseLanguage.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using theme::kInk;

// Over the middle of the screen, clear of the bottom menu.
constexpr float kPanelHeight = 1060.0f;
constexpr float kPanelBottom = 760.0f;
constexpr Vec2 kRowSize{760.0f, 120.0f};
constexpr Vec2 kIconSize{90.0f, 90.0f};
// The icons are mint while their setting is on and grey while it is off.
constexpr engine::Color kSettingOn = theme::kMint;
constexpr engine::Color kSettingOff = theme::Rgb(170, 160, 180);

// A toggle row: the whole row is the button; its icon shows the setting.
engine::Button& MakeToggleRow(SceneObject& body, const std::string& name, float y,
                              const std::string& key, const char* glyph, engine::Image*& icon) {
  engine::Button& row =
      MakeButton(body, name, {kTop, {0.0f, y}, kRowSize}, theme::kWhite, key, theme::kBodyText);
  SceneObject& face = row.object();
  // Nothing here reads the stored setting: the circle starts in the on colour, and the caller
  // passes the image on to IconPanel, which also holds both colours.
  engine::Image& circle = MakeImage(face, "Icon", {kLeft, {80.0f, 0.0f}, kIconSize}, kSettingOn);
  circle.SetSprite("circle");
  MakeLabel(circle.object(), "Glyph", {kCentre, {0.0f, 0.0f}, kIconSize}, glyph, 52.0f,
            theme::kInkOnDark)
      .SetBold(true);
  icon = &circle;
  // The glyph is a text inside this row as well, so the search has to reach the button's caption
  // first. The caption moves 50 to the right to make room for the icon at the left edge.
  if (auto* caption = face.GetComponentInChildren<engine::Text>(true)) {
    caption->object().transform().SetLocalPosition({50.0f, 0.0f, 0.0f});
  }
  return row;
}

void BuildLanguageChooser(SceneObject& body, float y) {
  MakeText(body, "LanguageLabel", {kTop, {0.0f, y}, {760.0f, 60.0f}}, "Settings.Language",
           theme::kSmallText, kInk);
  engine::Button& face =
      MakeButton(body, "LanguageDropdown", {kTop, {0.0f, y - 80.0f}, {600.0f, 100.0f}}, theme::kSky,
                 "", theme::kBodyText);
  SceneObject& language = face.object();
  auto& dropdown = language.AddComponent<engine::Dropdown>();
  dropdown.SetCaptionText(language.GetComponentInChildren<engine::Text>(true));
  dropdown.SetListColor(theme::kPanel);
  dropdown.SetItemTextColor(kInk);
  dropdown.SetItemFontSize(theme::kSmallText);
  dropdown.SetOptionHeight(70.0f);
  language.AddComponent<game::ChooseLanguage>().dropdown = &dropdown;
}

}  // namespace

void BuildSettings(SceneObject& canvas, game::UIManager& manager) {
  engine::Button& open = MakeButton(
      canvas, "SettingsButton", {kTopRight, {-80.0f, -80.0f}, {110.0f, 110.0f}}, theme::kWhite, "");
  MakeIcon(open.object(), "Gear", {kCentre, {0.0f, 0.0f}, {80.0f, 80.0f}}, Icon::Gear);
  auto& settings = open.object().AddComponent<game::IconPanel>();
  settings.activeColor = kSettingOn;
  settings.deactiveColor = kSettingOff;
  engine::Ref<game::IconPanel> owner(settings);
  // Turns an IconPanel method into a click handler. The handler keeps a Ref instead of a plain
  // reference and checks it on each click, so a click does nothing once get() returns null.
  auto call = [owner](void (game::IconPanel::*click)()) {
    return [owner, click] {
      if (game::IconPanel* target = owner.get()) (target->*click)();
    };
  };
  OnClick(open, call(&game::IconPanel::ClickSettings));

  MenuPanel panel = MakeMenuPanel(canvas, "SettingsPanel", "Settings.Title", theme::kSky,
                                  kPanelHeight, kPanelBottom);
  settings.settingsPanel = &panel.root;
  SceneObject& body = panel.body;
  // MakeToggleRow fills these through its reference parameter, so they can be copied into the
  // component only after both rows exist.
  engine::Image* audioIcon = nullptr;
  engine::Image* vibrationIcon = nullptr;
  OnClick(MakeToggleRow(body, "SoundButton", -70.0f, "Settings.Sound", "\u266A", audioIcon),
          call(&game::IconPanel::ClickAudio));
  OnClick(MakeToggleRow(body, "VibrationButton", -210.0f, "Settings.Vibration", "\u2248",
                        vibrationIcon),
          call(&game::IconPanel::ClickVibration));
  settings.audioIcon = audioIcon;
  settings.vibrationIcon = vibrationIcon;
  // Rows are placed by hand: the toggles are 140 apart and 120 high, leaving a gap of 20. Moving
  // one means shifting those below it.
  BuildLanguageChooser(body, -330.0f);

  engine::Ref<game::UIManager> ui(manager);
  OnClick(MakeButton(body, "PrivacyButton", {kTop, {0.0f, -590.0f}, kRowSize}, theme::kSky,
                     "Settings.Privacy"),
          [ui] {
            if (game::UIManager* target = ui.get()) target->OpenPrivacyPolicy();
          });
  OnClick(MakeButton(body, "RestartButton", {kTop, {0.0f, -740.0f}, kRowSize}, theme::kLemon,
                     "Settings.Restart"),
          call(&game::IconPanel::ClickRestart));
}

}  // namespace content
