#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/LocalizedEntry.h"

namespace game {

// One row of the candy-type list: a map's candy type, owned, next to unlock, or locked, and on
// other maps only whether that map has it.
class CandiesUnlockObject : public engine::Component {
 public:
  // The map and candy type of this row, set in the scene.
  int mapID = 1;
  int _level = 1;
  double _upgradeAmount = 0.0;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::SceneObject> earnText;
  engine::Ref<engine::Text> earnPercentText;

  // The row's button: unlocks the map's next candy type while this row still offers it at the
  // click (the current map, the next type, a balance above the price).
  void IncreaseCandyLevel();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowEarnings();
  void ShowOtherMap();
  void ShowCurrentMap(int candyLevel);
  bool OffersUnlock() const;
  void ReadPrice();

  LocalizedEntry factoryText_{"Candies.Factory"};
  LocalizedEntry ownedText_{"Candies.Owned"};
  LocalizedEntry unlockText_{"Candies.Unlock"};
  LocalizedEntry lockedText_{"Candies.Locked"};
  // "Candies.Factory" with this row's map, rebuilt when the entry's text changes.
  std::string factoryWord_;
  std::string factoryLabel_;
  // The price as money text.
  std::string priceText_;
};

}  // namespace game
