#pragma once

namespace game {

// The lifetime counters of player actions that the hourly tasks measure.
enum class StatType { FULLBOX = 0, PLATBOX = 1, ADD = 2, MERGE = 3 };

}  // namespace game
