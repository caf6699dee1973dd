#pragma once

#include "engine/math/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/services/SimulatedAdvertising.h"

namespace backends {

// Paints what the simulated advertising shows, over the game: a rewarded video or an
// interstitial as a full-screen card with its countdown and a skip button, the privacy screen
// as a card with a close button, and the banner as a strip along the bottom. Presses on any
// of it are kept from the game.
class AdOverlayDrawer {
 public:
  enum class Press { PassThrough, Swallowed, Skip, ClosePrivacy };

  static void Append(const engine::SimulatedAdvertising& ads, engine::DrawList& list);
  // What a press at a screen point (pixels, y up) means while the ads show what they show.
  static Press PressAt(const engine::SimulatedAdvertising& ads, engine::Vec2 point,
                       engine::Vec2 screenSize);
  // Where the skip or close button of a full-screen overlay is, in screen pixels.
  static engine::Rect ButtonRect(engine::Vec2 screenSize);
};

}  // namespace backends
