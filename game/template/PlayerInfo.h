#pragma once

#include <string>

namespace game {

// One row's player: a flag sprite and a name.
struct PlayerInfo {
  std::string Country;
  std::string Username;
};

}  // namespace game
