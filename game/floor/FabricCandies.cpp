// The line's candy slots and candy types: a new slot, a slot's next type, the map's next type.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/UI/CandiesMenu.h"
#include "game/UI/CandiesUIUpgradeObject.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/StoredValues.h"
#include "game/floor/CandyBase.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

// The slots' local z when there are two or three of them.
constexpr float kSecondSlotShift = 0.5f;
constexpr float kThirdSlotShift = -1.0f;
// What a purchase pays when its price was never stored.
constexpr double kMissingPrice = 1.0;

GameController* Controller() {
  return GameController::instance.get();
}

// Without a controller the map counts as 1, so keys, prices and events then fall to the first map.
int MapID() {
  const GameController* controller = Controller();
  return controller != nullptr ? controller->mapID : 1;
}

// "<key>_<map>_<slot>" for the current map.
std::string SlotKey(std::string_view key, int slot) {
  return StrWithMapID(StrWithMapID(key, MapID()), slot);
}

// Takes the price without comparing it with the balance. CanAddCandy and CanUpgradeCandy make that
// comparison, so a caller should ask them first.
void Pay(double price) {
  if (CurrencyManager* currency = CurrencyManager::instance.get()) currency->Add(-price);
}

// A missing currency manager reads as an empty purse, which makes any positive price unaffordable.
double Balance() {
  const CurrencyManager* currency = CurrencyManager::instance.get();
  return currency != nullptr ? currency->count : 0.0;
}

// The price factors, halved (by default) on an easy first map.
double PriceMultiplier(std::string_view name) {
  double multiplier = AmountManager::DefaultAmount(name);
  const GameController* controller = Controller();
  // Both conditions must hold: map 1 and the easyFirstLevel switch. On other maps the default
  // amount is returned unchanged.
  if (controller != nullptr && controller->mapID == 1 && controller->baseConfig.easyFirstLevel) {
    multiplier *= static_cast<double>(controller->amountConfig.firstLevelEasyMultiplier);
  }
  return multiplier;
}

double CandyMultiplier() {
  return PriceMultiplier("Candy_Upgrade_Multiplier");
}

double SlotMultiplier() {
  return PriceMultiplier("Slot_Upgrade_Multiplier");
}

CandiesMenu* TaggedCandiesMenu(const engine::Scene& scene) {
  engine::SceneObject* tagged = scene.FindByTag(CandiesMenu::kTag);
  return tagged != nullptr ? tagged->GetComponent<CandiesMenu>() : nullptr;
}

void RedrawCandiesMenu(const engine::Scene& scene) {
  if (CandiesMenu* menu = TaggedCandiesMenu(scene)) menu->SetActives();
}

void SaveAndRefresh() {
  UpgradeManager::RefreshEveryting();
  if (GameController* controller = Controller()) controller->SaveSpinners();
}

}  // namespace

// Prices.

double Fabric::SlotPrice(int slotCount) const {
  // The key carries the number of slots already owned, not the number after the purchase. With two
  // slots on map 3 the price of the third is read from "Slot_Amount_3_2".
  return ReadStoredAmount(SlotKey("Slot_Amount", slotCount), kMissingPrice);
}

double Fabric::CandyUpgradePrice(int candyNo) const {
  return ReadStoredAmount(SlotKey("Candy_Amount", candyNo), kMissingPrice);
}

bool Fabric::CanAddCandy() const {
  int count = GetCandyCount();
  // The slot limit is tested first, so a full line never reads a price.
  return count < kMaxSlots && Balance() >= SlotPrice(count);
}

bool Fabric::CanUpgradeCandy(int candyNo) const {
  if (candyNo < 0 || candyNo >= static_cast<int>(candyBases.size())) return false;
  const CandyBase* slot = candyBases[static_cast<std::size_t>(candyNo)].get();
  // A slot may only catch up with the line's own unlocked level, never pass it. With the line at
  // 4, a slot at 3 can be upgraded and a slot at 4 can't.
  return slot != nullptr && slot->_candyLevel < _candyLevel &&
         Balance() >= CandyUpgradePrice(candyNo);
}

// Purchases.

void Fabric::AddCandyObject(int type) {
  engine::SceneObject* first = candy.get();
  if (first == nullptr || !candyCopy) return;
  engine::SceneObject& copy = candyCopy.Instantiate(object().scene(), first->parent());
  // The copy starts at the first slot's current position, so the shifts below must come after this
  // line.
  copy.transform().SetLocalPosition(first->transform().localPosition());
  CandyBase* base = copy.GetComponent<CandyBase>();
  if (base != nullptr) base->Init(type);
  candies.emplace_back(copy);
  // Added even when the component is missing, so that candies and candyBases keep the same
  // indexes. Code that reads candyBases must therefore test for null.
  candyBases.emplace_back(base);

  int count = GetCandyCount();
  auto shiftZ = [](engine::SceneObject* slot, float by) {
    if (slot == nullptr) return;
    engine::Vec3 at = slot->transform().localPosition();
    slot->transform().SetLocalPosition({at.x, at.y, at.z + by});
  };
  if (count == 2) shiftZ(candies[0].get(), kSecondSlotShift);
  if (count == 3) shiftZ(candies[2].get(), kThirdSlotShift);

  SendCandyEvent("SlotAdd", fmt::format("SlotAdd_Map{}_Slot{}", MapID(), count), {{"Slot", count}});
}

void Fabric::AddCandy() {
  // Read before the slot is added, n serves as the index of the new slot and as the key of its
  // price. Reading it later would charge for the wrong slot.
  const int n = GetCandyCount();
  if (n >= kMaxSlots) return;
  Pay(SlotPrice(n));
  AddCandyObject(1);
  // Taken once the new candy is in place, and used for both the candy's first upgrade price and
  // the next slot's price.
  const double calc = GetCalcValueWithBoost();
  const double upgradePrice = CandyMultiplier() * calc;
  RedrawCandiesMenu(object().scene());
  FillUpgradeRow(n, upgradePrice, 1);
  engine::Store& store = engine::GetStore();
  store.SetInt(StrWithMapID("CandyCount", MapID()), n + 1);
  store.SetInt(SlotKey("Candy_Type", n), 1);
  WriteStoredDouble(SlotKey("Candy_Amount", n), upgradePrice);
  // The second slot's purchase fixes the price of the third: with n = 1 it is written under slot
  // number 2, where SlotPrice(2) looks for it.
  if (n + 1 == 2) WriteStoredDouble(SlotKey("Slot_Amount", 2), SlotMultiplier() * calc);
  SaveAndRefresh();
  RedrawCandiesMenu(object().scene());
}

void Fabric::UpgradeCandy(int candyNo) {
  if (candyNo < 0 || candyNo >= static_cast<int>(candyBases.size())) return;
  CandyBase* slot = candyBases[static_cast<std::size_t>(candyNo)].get();
  if (slot == nullptr) return;
  const int type = slot->_candyLevel + 1;
  // Every refusal comes before Pay, so a rejected upgrade costs nothing and leaves the store
  // alone.
  if (type > _candyLevel) return;
  Pay(CandyUpgradePrice(candyNo));
  slot->Init(type);
  // Worked out after Init, with the slot already at its new type. The result replaces the price
  // just paid and becomes the cost of the following step.
  const double upgradePrice = CandyMultiplier() * GetCalcValueWithBoost();
  FillUpgradeRow(candyNo, upgradePrice, type);
  engine::GetStore().SetInt(SlotKey("Candy_Type", candyNo), type);
  WriteStoredDouble(SlotKey("Candy_Amount", candyNo), upgradePrice);
  SaveAndRefresh();
  RedrawCandiesMenu(object().scene());
  // Events number the slots from 1 while the store keys use the index from 0, hence the added one.
  SendCandyEvent("UpgradeCandy",
                 fmt::format("UpgradeCandy_Map{}_Slot{}_Candy{}", MapID(), candyNo + 1, type),
                 {{"Slot", candyNo + 1}, {"Candy", type}});
}

void Fabric::IncreaseCandyLevel() {
  if (_candyLevel >= kMaxCandyLevel) return;
  const int u = ++_candyLevel;
  SendCandyEvent("CandyUnlock", fmt::format("CandyUnlock_Map{}_Candy{}", MapID(), u),
                 {{"Candy", u}});
  // The key uses the level just reached: going from 3 to 4 on map 2 reads "Candy_Unlock_2_4". If
  // nothing is stored, the fallback is the default amount for that same full key, not
  // kMissingPrice.
  const std::string priceKey = SlotKey("Candy_Unlock", u);
  Pay(ReadStoredAmount(priceKey, AmountManager::DefaultAmount(priceKey)));
  engine::GetStore().SetInt(StrWithMapID("CandyLevel", MapID()), u);
  if (GameController* controller = Controller()) controller->SetCandyLevel(u);
  SaveAndRefresh();
}

// The new price goes straight into the open panel's row, unless the combined upgrade has taken
// the panel's place.
void Fabric::FillUpgradeRow(int row, double price, int type) {
  const engine::SceneObject* menu = candiesUIMenu.get();
  // Skipping a hidden panel loses nothing, because both callers also write the price to the store.
  if (menu == nullptr || !menu->ActiveInHierarchy()) return;
  const GameController* controller = Controller();
  if (controller != nullptr && controller->baseConfig.combineUpgrade) return;
  // The panel may have fewer rows than the line has slots.
  if (row >= static_cast<int>(menu->children().size())) return;
  auto* view = menu->children()[static_cast<std::size_t>(row)]
                   ->GetComponentInChildren<CandiesUIUpgradeObject>(true);
  if (view != nullptr) view->SetUpgradeAmount(price, type, kMaxCandyLevel, _candyLevel);
}

// The detailed event without properties, then the event with "Map", the details,
// "ElapsedTime" and "CohortName".
void Fabric::SendCandyEvent(const std::string& name, const std::string& detailedName,
                            engine::AnalyticsProperties details) const {
  engine::Analytics& analytics = engine::GetAnalytics();
  analytics.CustomEvent(detailedName, {});
  engine::AnalyticsProperties properties{{"Map", MapID()}};
  properties.insert(properties.end(), details.begin(), details.end());
  if (const GameController* controller = Controller()) {
    engine::AnalyticsProperties trio = controller->PropertyTrio();
    // The first entry of the trio is skipped because the map already leads the list. This needs
    // PropertyTrio to return at least one entry.
    properties.insert(properties.end(), trio.begin() + 1, trio.end());
  }
  analytics.CustomEvent(name, properties);
}

}  // namespace game
