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
using namespace menu_look;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kLeft{0.0f, 0.5f};

constexpr Vec2 kPanelSize{900.0f, 1010.0f};
// Over the middle of the screen, clear of the bottom menu.
constexpr Place kPanelPlace{{0.5f, 0.0f}, {0.0f, 1290.0f}, kPanelSize};
constexpr Vec2 kRowSize{760.0f, 120.0f};
constexpr Vec2 kIconSize{90.0f, 90.0f};
// The icons are mint while their setting is on and grey while it is off.
constexpr engine::Color kSettingOn = kMint;
constexpr engine::Color kSettingOff{0.62f, 0.6f, 0.66f, 1.0f};

// A toggle row: the whole row is the button; its icon shows the setting.
engine::Button& MakeToggleRow(SceneObject& panel, const std::string& name, float y,
                              const std::string& key, const char* glyph, engine::Image*& icon) {
  engine::Button& row = MakeButton(panel, name, {kTop, {0.0f, y}, kRowSize}, kCard, "", kLabelSize);
  SceneObject& face = row.object();
  engine::Image& circle = MakeImage(face, "Icon", {kLeft, {80.0f, 0.0f}, kIconSize}, kSettingOn);
  circle.SetSprite("circle");
  MakeLabel(circle.object(), "Glyph", {kCentre, {0.0f, 0.0f}, kIconSize}, glyph, 52.0f, kCard)
      .SetBold(true);
  icon = &circle;
  if (auto* caption = face.GetComponentInChildren<engine::Text>(true)) {
    Localize(*caption, key);
    caption->object().transform().SetLocalPosition({50.0f, 0.0f, 0.0f});
  }
  return row;
}

void BuildLanguageChooser(SceneObject& panel, float y) {
  MakeLocalizedLabel(panel, "LanguageLabel", {kTop, {0.0f, y}, {760.0f, 60.0f}}, "Menus.Language",
                     kSmallSize);
  engine::Button& face = MakeButton(
      panel, "LanguageDropdown", {kTop, {0.0f, y - 80.0f}, {600.0f, 100.0f}}, kSky, "", kLabelSize);
  SceneObject& language = face.object();
  auto& dropdown = language.AddComponent<engine::Dropdown>();
  dropdown.SetCaptionText(language.GetComponentInChildren<engine::Text>(true));
  dropdown.SetListColor(kCard);
  dropdown.SetItemTextColor(kInk);
  dropdown.SetItemFontSize(kSmallSize);
  dropdown.SetOptionHeight(70.0f);
  language.AddComponent<game::ChooseLanguage>().dropdown = &dropdown;
}

}  // namespace

void BuildSettings(SceneObject& canvas, game::UIManager& manager) {
  engine::Button& open =
      MakeButton(canvas, "SettingsButton", {kTopRight, {-80.0f, -80.0f}, {110.0f, 110.0f}}, kCard,
                 "\u2699", 64.0f);
  auto& settings = open.object().AddComponent<game::IconPanel>();
  settings.activeColor = kSettingOn;
  settings.deactiveColor = kSettingOff;
  engine::Ref<game::IconPanel> owner(settings);
  auto call = [owner](void (game::IconPanel::*click)()) {
    return [owner, click] {
      if (game::IconPanel* target = owner.get()) (target->*click)();
    };
  };
  OnClick(open, call(&game::IconPanel::ClickSettings));

  SceneObject& panel = MakeElement(canvas, "SettingsPanel", kPanelPlace);
  panel.SetActive(false);
  settings.settingsPanel = &panel;
  MakeBackdrop(panel, kPanelPlace.position.y - kPanelSize.y * 0.5f, kPanelSize.y);
  MakeImage(panel, "Back", {kCentre, {0.0f, 0.0f}, kPanelSize}, kPanel, true).SetSprite("rounded");
  MakeLocalizedLabel(panel, "Title", {kTop, {0.0f, -65.0f}, {640.0f, 90.0f}}, "Menus.Settings",
                     kTitleSize)
      .SetBold(true);
  engine::Button& close =
      MakeButton(panel, "SettingsClose", {kTopRight, {-70.0f, -65.0f}, {96.0f, 96.0f}}, kCoral,
                 "\u2715", 48.0f);
  OnClick(close, call(&game::IconPanel::ClickSettings));

  engine::Image* audioIcon = nullptr;
  engine::Image* vibrationIcon = nullptr;
  OnClick(MakeToggleRow(panel, "SoundButton", -200.0f, "Menus.Sound", "\u266A", audioIcon),
          call(&game::IconPanel::ClickAudio));
  OnClick(
      MakeToggleRow(panel, "VibrationButton", -340.0f, "Menus.Vibration", "\u2248", vibrationIcon),
      call(&game::IconPanel::ClickVibration));
  settings.audioIcon = audioIcon;
  settings.vibrationIcon = vibrationIcon;
  BuildLanguageChooser(panel, -460.0f);

  engine::Ref<game::UIManager> ui(manager);
  OnClick(MakeLocalizedButton(panel, "PrivacyButton", {kTop, {0.0f, -720.0f}, kRowSize}, kSky,
                              "Menus.Privacy"),
          [ui] {
            if (game::UIManager* target = ui.get()) target->OpenPrivacyPolicy();
          });
  OnClick(MakeLocalizedButton(panel, "RestartButton", {kTop, {0.0f, -870.0f}, kRowSize}, kLemon,
                              "Menus.Restart"),
          call(&game::IconPanel::ClickRestart));
}

}  // namespace content
