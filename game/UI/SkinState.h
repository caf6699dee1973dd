#pragma once

namespace game {

// The stored state of a character or blade skin; a missing key reads as Locked.
enum class SkinState { Locked = 0, Buyable = 1, Owned = 2 };

}  // namespace game
