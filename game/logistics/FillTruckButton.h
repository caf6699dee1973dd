#pragma once

#include "engine/scene/Component.h"

namespace game {

// The hold-to-load button of the truck: while it is held, a box moves from the warehouse onto
// the truck every 0.12 s, and a full truck is sent off.
class FillTruckButton : public engine::Component {
 public:
  static constexpr float kFillSpacing = 0.12f;
  // After a send, the button cannot send again for this long.
  static constexpr float kSendLock = 5.0f;

  bool fillTruck = false;
  float timer = 0.5f;
  float fillTimer = kFillSpacing;
  bool isAndroid = false;

  // Pointer down (true) and up (false).
  void FillTruck(bool fill) { fillTruck = fill; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  // A hidden button hears no pointer-up, so hiding it ends the hold.
  void OnDisable() override { fillTruck = false; }

 private:
  void PlayLoadHaptic() const;
};

}  // namespace game
