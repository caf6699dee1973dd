#pragma once

namespace game {

// The kind of win panel.
enum class ScorePanel { Basic = 0, Leaderboard = 1, Bonus = 2 };

}  // namespace game
