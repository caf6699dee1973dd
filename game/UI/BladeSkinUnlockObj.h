#pragma once

#include "game/UI/SkinUnlockObj.h"

namespace game {

// A blade-skin card of the shop.
class BladeSkinUnlockObj : public SkinUnlockObj {
 protected:
  int ChosenId() const override;
  void Choose() override;
  bool ColoursTypeBackground() const override { return false; }
};

}  // namespace game
