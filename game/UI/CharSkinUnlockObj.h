#pragma once

#include "game/UI/SkinUnlockObj.h"

namespace game {

// A character-skin card of the shop.
class CharSkinUnlockObj : public SkinUnlockObj {
 protected:
  int ChosenId() const override;
  void Choose() override;
  bool ColoursTypeBackground() const override { return true; }
};

}  // namespace game
