#pragma once

#include <array>

namespace game {

// The eight steps of the combined upgrade: unlock candy levels, add slots and raise slots, in a
// fixed order, from a fresh map (one slot at level 1) to three slots at level 3.
class CombineUpgradePlan {
 public:
  static constexpr int kStepCount = 8;
  static constexpr int kMaxSlots = 3;
  static constexpr int kMaxCandyLevel = 3;

  enum class Operation { None, IncreaseCandyLevel, AddCandy, UpgradeCandy };
  struct Call {
    Operation operation = Operation::None;
    int slot = 0;  // the slot UpgradeCandy raises
  };

  // The line's candy slots as the plan sees them.
  struct Slots {
    int candyLevel = 1;
    int count = 1;
    std::array<int, kMaxSlots> types{1, 1, 1};
  };

  // The calls of one step that will run, in order, and what they cost together. A call that
  // would pass level 3, a fourth slot, a missing slot or the unlocked level is left out and
  // costs nothing.
  struct Step {
    std::array<Call, 2> calls{};
    int callCount = 0;
    double price = 0.0;
  };

  // The step `state` (0 to 7) on `map` from `slots`; any other state is an empty step. Prices
  // come from the store: slot and upgrade prices read 0 while missing, unlock prices the
  // default amount of their key.
  static Step Plan(int state, const Slots& slots, int map);
};

}  // namespace game
