#pragma once

#include <functional>
#include <string>

#include "content/Theme.h"
#include "content/scenes/Widgets.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace content {

// Where the menus stand on the canvas: the bottom menu on the strip that the advertising
// banner takes at the very bottom, the menu panels between it and the balance at the top, so
// that neither is ever covered.
namespace menu_layout {

inline constexpr float kBannerStrip = 130.0f;
inline constexpr float kMenuBarHeight = 180.0f;
inline constexpr float kMenuTop = kBannerStrip + kMenuBarHeight;
// The balance band at the top of the screen.
inline constexpr float kBalanceBand = 220.0f;
inline constexpr float kPanelBottom = 330.0f;
inline constexpr float kPanelWidth = 1020.0f;
inline constexpr float kFullPanelHeight = 1780.0f;
// The title strip and the gaps around it, above a panel's body.
inline constexpr float kTitleBand = theme::kTitleHeight + 3.0f * theme::kGap;

}  // namespace menu_layout

// Calls `click` when the button is clicked, while the button lives.
void OnClick(engine::Button& button, std::function<void()> click);
// Calls `action` on `owner` when the button is clicked, while both live.
template <class Owner>
void OnClick(engine::Button& button, Owner& owner, void (Owner::*action)()) {
  engine::Ref<Owner> target(&owner);
  OnClick(button, [target, action] {
    if (Owner* live = target.get()) (live->*action)();
  });
}

// A menu panel, hidden: the screen between the bottom menu and the balance dimmed (taking the
// pointer, so nothing under an open panel takes a click) under a titled panel of the given
// height whose bottom edge stands `bottom` above the canvas bottom. Its close button, named
// after the panel, closes it as a second click on its menu button would. The panel's rows go
// into `body`.
struct MenuPanel {
  engine::SceneObject& root;
  engine::SceneObject& body;
};
MenuPanel MakeMenuPanel(engine::SceneObject& canvas, const std::string& name,
                        const std::string& titleKey, engine::Color titleColor,
                        float height = menu_layout::kFullPanelHeight,
                        float bottom = menu_layout::kPanelBottom);

}  // namespace content
