#pragma once

#include "tests/support/world/GameWorld.h"

// The spinner tests play the shared game world with nine slots, one candy slot on the line,
// four cheap upgrades and the test engine's seeded random source.
namespace spinner_test {

using Fields = testing_support::Fields;
using testing_support::SpinnerTemplate;

struct WorldOptions : testing_support::WorldOptions {
  WorldOptions() {
    line = testing_support::LineParts::OneSlot;
    slots = 9;
    scriptedRandom = false;
    upgrades = {
        {game::UpgradeType::AddSpinner, 0, "Add", 1.0, 0.0},
        {game::UpgradeType::MergeSpinner, 0, "Merge", 2.0, 0.0},
        {game::UpgradeType::AddCapacity, 0, "Capacity", 3.0, 0.0},
        {game::UpgradeType::Income, 0, "Income", 4.0, 0.0},
    };
  }
};

class SpinnerWorld : public testing_support::GameWorld {
 public:
  explicit SpinnerWorld(WorldOptions options = {}) : GameWorld(std::move(options)) {}
};

}  // namespace spinner_test
