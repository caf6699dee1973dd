#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"

namespace game {

// What the reward popups and panels (offline income, daily reward, challenges) share.

// Pays a reward: the common grant without the coin effect, then the upgrade buttons redraw.
void GrantReward(double amount);

// Plays a rewarded video (no placement) whose result goes to `owner`'s `callback`, while
// `owner` lives.
template <class Owner>
void PlayRewardedVideo(Owner& owner, void (Owner::*callback)(bool)) {
  engine::Ref<Owner> target(owner);
  engine::GetAds().ShowRewardedVideo(
      "",
      [target, callback](bool success) {
        if (Owner* self = target.get()) (self->*callback)(success);
      },
      engine::Ref<engine::Component>(owner));
}

// Sends a claim event: "Map", then `properties` in order, then "ElapsedTime" and "CohortName".
void SendRewardEvent(std::string_view name, engine::AnalyticsProperties properties);

// The entry `key` of the string table "Table".
std::string LocalizedText(std::string_view key);
// The same with every "{0}" replaced by `number` in decimal.
std::string LocalizedText(std::string_view key, int number);

// The video button of a reward popup: pressable, with the video icon, exactly while a video is
// offered; otherwise greyed with the no-video icon.
void SetVideoOffer(const engine::Ref<engine::SceneObject>& bonusButton,
                   const engine::Ref<engine::Image>& adImg, const std::string& noAd,
                   const std::string& video, bool isBonusActive);

}  // namespace game
