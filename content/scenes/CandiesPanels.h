#pragma once

#include "engine/scene/SceneObject.h"
#include "game/floor/Fabric.h"

namespace content {

struct CandiesPanels {
  // The candies panel, tagged "CandiesMenu": the map's three candy slots and the candy types
  // of every map.
  engine::SceneObject& candies;
  // The slots panel, which the upgrades button opens: the three candy slots alone.
  engine::SceneObject& slots;
};

// Both panels on the menus canvas, hidden; the line's `candiesUIMenu` becomes the candies
// panel's row container.
CandiesPanels BuildCandiesPanels(engine::SceneObject& canvas, game::Fabric& line);

}  // namespace content
