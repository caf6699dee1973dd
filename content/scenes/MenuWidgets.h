#pragma once

#include <functional>
#include <string>

#include "content/scenes/Widgets.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content {

// The menus' look in one place: colours and sizes shared by the bottom menu, the settings
// panel and the menu panels.
namespace menu_look {

inline constexpr engine::Color kInk{0.18f, 0.12f, 0.22f, 1.0f};
inline constexpr engine::Color kPanel{1.0f, 0.97f, 0.92f, 0.98f};
inline constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kLockedCard{0.88f, 0.85f, 0.9f, 1.0f};
inline constexpr engine::Color kShade{0.2f, 0.15f, 0.25f, 0.25f};
inline constexpr engine::Color kBarTrack{0.25f, 0.2f, 0.3f, 0.25f};
inline constexpr engine::Color kBarFill{0.45f, 0.85f, 0.65f, 1.0f};
inline constexpr engine::Color kPink{1.0f, 0.55f, 0.7f, 1.0f};
inline constexpr engine::Color kSky{0.4f, 0.72f, 0.98f, 1.0f};
inline constexpr engine::Color kGrape{0.66f, 0.5f, 0.9f, 1.0f};
inline constexpr engine::Color kLemon{1.0f, 0.84f, 0.35f, 1.0f};
inline constexpr engine::Color kMint{0.45f, 0.85f, 0.65f, 1.0f};
inline constexpr engine::Color kCoral{1.0f, 0.6f, 0.45f, 1.0f};
inline constexpr engine::Color kBackdrop{0.12f, 0.08f, 0.16f, 0.45f};

inline constexpr float kTitleSize = 64.0f;
inline constexpr float kLabelSize = 40.0f;
inline constexpr float kSmallSize = 30.0f;

// The bottom menu stands on the strip that the advertising banner takes at the very bottom.
inline constexpr float kBannerStrip = 130.0f;
inline constexpr float kMenuBarHeight = 180.0f;
inline constexpr float kMenuTop = kBannerStrip + kMenuBarHeight;
// Every menu panel stands between the bottom menu and the balance at the top, so neither is
// ever covered: its bottom edge is kPanelBottom above the canvas bottom.
inline constexpr float kPanelBottom = 330.0f;
inline constexpr float kPanelWidth = 1020.0f;
inline constexpr float kFullPanelHeight = 1780.0f;

}  // namespace menu_look

// Shows the entry `key` of the string table "Table" in the label, in the player's language.
engine::Text& Localize(engine::Text& label, const std::string& key);
engine::Text& MakeLocalizedLabel(engine::SceneObject& parent, const std::string& name,
                                 const Place& place, const std::string& key, float fontSize,
                                 engine::Color color = menu_look::kInk);
// A button whose caption is the entry `key`.
engine::Button& MakeLocalizedButton(engine::SceneObject& parent, const std::string& name,
                                    const Place& place, engine::Color color, const std::string& key,
                                    float fontSize = 40.0f);
// Calls `click` when the button is clicked, while the button lives.
void OnClick(engine::Button& button, std::function<void()> click);

// A menu panel: a hidden frame of the given height standing on the bottom menu, with a title
// and a close button (closing changes nothing else, as a second click on its menu button);
// the content goes into `content`, which fills the panel below the title.
struct MenuPanel {
  engine::SceneObject& root;
  engine::SceneObject& content;
};
// Dims the screen between the bottom menu and the balance behind a panel of that height.
engine::Image& MakeBackdrop(engine::SceneObject& panel, float panelBottom, float panelHeight);

MenuPanel MakeMenuPanel(engine::SceneObject& canvas, const std::string& name,
                        const std::string& titleKey, float height = menu_look::kFullPanelHeight);

}  // namespace content
