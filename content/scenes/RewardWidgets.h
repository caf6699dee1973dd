#pragma once

#include <string>

#include "content/scenes/RewardsLook.h"
#include "content/scenes/Widgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

// The building blocks of the reward popups and panels, in the rewards look.

// Makes a template's root a popup: the whole canvas, dimmed, catching every press.
void DressPopupRoot(engine::SceneObject& root);
// A video button: the play icon on the left, the amount on the right. `icon` and `amount`
// receive them.
engine::Button& MakeVideoButton(engine::SceneObject& parent, const std::string& name,
                                const Place& place, engine::Image*& icon, engine::Text*& amount);
// Runs `click` on `owner` when the button is pressed, while `owner` lives.
template <class Owner, class Click>
void OnClick(engine::Button& button, Owner& owner, Click click) {
  engine::Ref<Owner> target(owner);
  button.onClick.AddListener(
      [target, click] {
        if (Owner* self = target.get()) (self->*click)();
      },
      target);
}

// A reward popup's video button, wired to the popup: its button, icon, amount and icon sprites,
// and `ClickBonus` on a press.
template <class Popup>
engine::Button& MakePopupVideoButton(engine::SceneObject& parent, const std::string& name,
                                     const Place& place, Popup& popup) {
  engine::Image* icon = nullptr;
  engine::Text* amount = nullptr;
  engine::Button& video = MakeVideoButton(parent, name, place, icon, amount);
  popup.bonusButton = &video.object();
  popup.adImg = icon;
  popup.bonusButtonText = amount;
  popup.video = rewards_look::kVideoSprite;
  popup.noAd = rewards_look::kNoVideoSprite;
  OnClick(video, popup, &Popup::ClickBonus);
  return video;
}

}  // namespace content
