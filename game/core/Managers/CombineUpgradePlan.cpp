/*
 * Prices one step of the combined upgrade by simulating it: the calls listed for the state run in
 * order on a copy of the slots, and those that can run are collected with their prices. The copy
 * carries the effect of the first call into the second and leaves the caller's slots as they were.
 */
#include "game/core/Managers/CombineUpgradePlan.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/core/Managers/AmountManager.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

using Operation = CombineUpgradePlan::Operation;
using Call = CombineUpgradePlan::Call;

// From a fresh map, the slot levels after each row are 2; 2,1; 2,2; 2,2,1; 3,2,1; 3,2,2; 3,3,2;
// 3,3,3. Rows 0 and 4 must unlock the level before raising slot 0 to it.
constexpr std::array<std::array<Call, 2>, CombineUpgradePlan::kStepCount> kSteps{{
    {{{Operation::IncreaseCandyLevel}, {Operation::UpgradeCandy, 0}}},
    {{{Operation::AddCandy}, {}}},
    {{{Operation::UpgradeCandy, 1}, {}}},
    {{{Operation::AddCandy}, {}}},
    {{{Operation::IncreaseCandyLevel}, {Operation::UpgradeCandy, 0}}},
    {{{Operation::UpgradeCandy, 2}, {}}},
    {{{Operation::UpgradeCandy, 1}, {}}},
    {{{Operation::UpgradeCandy, 2}, {}}},
}};

std::string SlotKey(std::string_view key, int map, int n) {
  return StrWithMapID(StrWithMapID(key, map), n);
}

// Applies `call` to `slots` when it can run, and returns its price; nullopt when it cannot.
std::optional<double> Apply(const Call& call, CombineUpgradePlan::Slots& slots, int map) {
  switch (call.operation) {
    case Operation::IncreaseCandyLevel: {
      if (slots.candyLevel >= CombineUpgradePlan::kMaxCandyLevel) return std::nullopt;
      ++slots.candyLevel;
      // Priced after the increment, under the level being unlocked: going from level 1 reads the
      // key for 2.
      return AmountManager::StoredOrDefaultAmount(SlotKey("Candy_Unlock", map, slots.candyLevel));
    }
    case Operation::AddCandy: {
      if (slots.count >= CombineUpgradePlan::kMaxSlots) return std::nullopt;
      // Priced before the increment: the second slot reads the key for 1.
      double price = ReadStoredAmount(SlotKey("Slot_Amount", map, slots.count), 0.0);
      slots.types[slots.count++] = 1;
      return price;
    }
    case Operation::UpgradeCandy: {
      if (call.slot < 0 || call.slot >= slots.count) return std::nullopt;
      int& type = slots.types[call.slot];
      if (type + 1 > slots.candyLevel) return std::nullopt;
      ++type;
      return ReadStoredAmount(SlotKey("Candy_Amount", map, call.slot), 0.0);
    }
    // The empty second entry of a one-call step ends here and adds nothing.
    case Operation::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

CombineUpgradePlan::Step CombineUpgradePlan::Plan(int state, const Slots& slots, int map) {
  Step step;
  if (state < 0 || state >= kStepCount) return step;
  Slots after = slots;
  for (const Call& call : kSteps[state]) {
    if (std::optional<double> price = Apply(call, after, map)) {
      step.calls[step.callCount++] = call;
      step.price += *price;
    }
  }
  return step;
}

}  // namespace game
