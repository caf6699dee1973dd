#pragma once

namespace game {

// The tier a skin card shows: "BASIC", "EPIC" or "LEGEND".
enum class SkinTier { Basic = 0, Epic = 1, Legend = 2 };

}  // namespace game
