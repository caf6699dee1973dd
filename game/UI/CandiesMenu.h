#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

class Fabric;

// The candies panel's three slot rows: each shows the slot's upgrade, the next slot to buy or
// a locked slot. The panel only shows and enables; the line makes every purchase.
class CandiesMenu : public engine::Component {
 public:
  // The line finds the panel by this tag.
  static constexpr std::string_view kTag = "CandiesMenu";
  static constexpr int kMaxCandyType = 3;

  // The three slot rows in slot order.
  std::vector<engine::Ref<engine::SceneObject>> candiesItem;
  engine::Ref<Fabric> fabric;

  // Redraws the slot rows from the store and the line's slot count.
  void SetActives();
  void AddCandy();

  // The rows' buttons: each buys only while the purchase still holds at the click, then
  // redraws the rows.
  void BuySlot();
  void UpgradeSlot(int slot);

 protected:
  void OnEnable() override;

 private:
  void ShowUpgrade(int row, double price, int type, int unlockedType);
  void ShowAddSlot(int row, double price);
  void ShowLocked(int row);
  engine::SceneObject* Row(int row) const;
};

}  // namespace game
