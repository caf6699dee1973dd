#pragma once

namespace game {

// The state of one cell of the level header.
enum class LevelBoxType { Default = 0, Completed = 1, Active = 2, Reward = 3 };

}  // namespace game
