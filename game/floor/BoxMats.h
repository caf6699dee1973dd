#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace game {

// The looks of a basic box on one map.
struct BoxMats {
  // A label for the scene; the code indexes by position (entry k for map k + 1).
  int mapID = 0;
  std::shared_ptr<engine::Material> originalInside;
  std::shared_ptr<engine::Material> originalOutside;
};

}  // namespace game
