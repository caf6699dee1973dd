/*
 * Redraws three candy rows from the stored prices and types plus the line's slot count. Opening
 * the panel, a purchase click and AddCandy all end in SetActives, which gives each row one view
 * and then that view's numbers. Purchases go through the line, and the redraw afterwards reads the
 * store again instead of adjusting what is on screen.
 */
#include "game/UI/CandiesMenu.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "game/UI/CandiesUIAddSlotObject.h"
#include "game/UI/CandiesUIObject.h"
#include "game/UI/CandiesUIUpgradeObject.h"
#include "game/UI/CandyRowView.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

// What the menu shows for prices the store does not hold yet.
constexpr double kMissingUpgradePrice = 1.0;
constexpr double kMissingSlotPrice = 10.0;
constexpr int kRows = 3;

// Map 1 stands in when there is no controller, so the store keys can still be built.
int MapID() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->mapID : 1;
}

// A missing key reads as type 1, and the clamp keeps a stored value within the known types: 0
// becomes 1 and 7 becomes 3.
int StoredType(std::string_view key) {
  return std::clamp(engine::GetStore().GetInt(key, 1), 1, CandiesMenu::kMaxCandyType);
}

}  // namespace

void CandiesMenu::OnEnable() {
  SetActives();
}

void CandiesMenu::AddCandy() {
  SetActives();
}

void CandiesMenu::BuySlot() {
  // The redraw below runs even when the line refuses, which brings an outdated row up to date.
  if (Fabric* line = fabric.get(); line != nullptr && line->CanAddCandy()) line->AddCandy();
  AddCandy();
}

void CandiesMenu::UpgradeSlot(int slot) {
  if (Fabric* line = fabric.get(); line != nullptr && line->CanUpgradeCandy(slot)) {
    line->UpgradeCandy(slot);
  }
  AddCandy();
}

void CandiesMenu::SetActives() {
  const int map = MapID();
  const int unlocked = StoredType(StrWithMapID("CandyLevel", map));
  const Fabric* line = fabric.get();
  const int count = line != nullptr ? line->GetCandyCount() : 0;
  // Everything is read before any row changes.
  std::array<int, kRows> types{};
  std::array<double, kRows> upgradePrices{};
  for (int i = 0; i < kRows; ++i) {
    // The map number goes into the key first and the row second; rows count from 0 here.
    std::string slot = StrWithMapID(StrWithMapID("Candy_Type", map), i);
    types[i] = StoredType(slot);
    upgradePrices[i] =
        ReadStoredAmount(StrWithMapID(StrWithMapID("Candy_Amount", map), i), kMissingUpgradePrice);
  }
  // A slot's price is stored under the row it would open, 1 for the second slot and 2 for the
  // third. Row 0 is never offered for sale, so no price is read for it.
  const double secondSlot =
      ReadStoredAmount(StrWithMapID(StrWithMapID("Slot_Amount", map), 1), kMissingSlotPrice);
  const double thirdSlot =
      ReadStoredAmount(StrWithMapID(StrWithMapID("Slot_Amount", map), 2), kMissingSlotPrice);

  switch (count) {
    case 1:
      // With one slot, row 0 can be upgraded, row 1 sells the second slot and row 2 is locked.
      // With two slots the offer moves down to row 2, and with three no offer is left.
      ShowUpgrade(0, upgradePrices[0], types[0], unlocked);
      ShowAddSlot(1, secondSlot);
      ShowLocked(2);
      break;
    case 2:
      ShowUpgrade(0, upgradePrices[0], types[0], unlocked);
      ShowUpgrade(1, upgradePrices[1], types[1], unlocked);
      ShowAddSlot(2, thirdSlot);
      break;
    case 3:
      for (int i = 0; i < kRows; ++i) ShowUpgrade(i, upgradePrices[i], types[i], unlocked);
      break;
    default:
      // A slot count outside 1..3 leaves the rows as they were.
      break;
  }
}

// Gives null for a row beyond the list, which the Show methods skip. Only the upper bound is
// checked, since the callers pass 0 to 2.
engine::SceneObject* CandiesMenu::Row(int row) const {
  if (row >= static_cast<int>(candiesItem.size())) {
    engine::GetLog().WarningOnce(
        "CandiesMenu.candiesItem",
        fmt::format("The candies panel has {} slot rows, fewer than 3", candiesItem.size()));
    return nullptr;
  }
  return candiesItem[static_cast<std::size_t>(row)].get();
}

void CandiesMenu::ShowUpgrade(int row, double price, int type, int unlockedType) {
  engine::SceneObject* item = Row(row);
  if (item == nullptr) return;
  // The view and the numbers belong to separate components, so a row that lacks one of them still
  // gets the other's update.
  if (auto* views = item->GetComponent<CandiesUIObject>()) {
    views->SetState(static_cast<int>(CandyRowView::Upgrade));
  }
  if (auto* upgrade = item->GetComponentInChildren<CandiesUIUpgradeObject>(true)) {
    upgrade->SetUpgradeAmount(price, type, kMaxCandyType, unlockedType);
  }
}

void CandiesMenu::ShowAddSlot(int row, double price) {
  engine::SceneObject* item = Row(row);
  if (item == nullptr) return;
  if (auto* views = item->GetComponent<CandiesUIObject>()) {
    views->SetState(static_cast<int>(CandyRowView::AddSlot));
  }
  if (auto* addSlot = item->GetComponentInChildren<CandiesUIAddSlotObject>(true)) {
    addSlot->SetUpgradeAmount(price);
  }
}

// A locked row has no numbers to fill in, so only its view changes.
void CandiesMenu::ShowLocked(int row) {
  engine::SceneObject* item = Row(row);
  if (item == nullptr) return;
  if (auto* views = item->GetComponent<CandiesUIObject>()) {
    views->SetState(static_cast<int>(CandyRowView::Locked));
  }
}

}  // namespace game
