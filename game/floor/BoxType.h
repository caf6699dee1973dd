#pragma once

namespace game {

// The kind of the box being filled; a sale pays its value x1, x2, or x5 for a platinum box
// whose rewarded video was watched.
enum class BoxType { Basic = 0, Bonus = 1, Plat = 2 };

}  // namespace game
