#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Ref.h"

namespace game {

// Plays a rewarded video for an offer; `callback` gets the result once, and only while the
// offer still lives.
template <class Offer>
void PlayRewardedVideo(Offer& offer, std::string_view placement, void (Offer::*callback)(bool)) {
  engine::Ref<Offer> self(&offer);
  engine::GetAds().ShowRewardedVideo(
      placement,
      [self, callback](bool success) {
        if (Offer* live = self.get()) (live->*callback)(success);
      },
      self);
}

}  // namespace game
