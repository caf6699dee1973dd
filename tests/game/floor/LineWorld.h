#pragma once

#include "tests/support/world/GameWorld.h"

// The line's tests play the shared game world with its whole line (the world's defaults).
namespace line_test {

using Fields = testing_support::Fields;
using LineOptions = testing_support::WorldOptions;
using LineWorld = testing_support::GameWorld;
using testing_support::SpawnLoosePart;

constexpr float kFrame = LineWorld::kFrame;

}  // namespace line_test
