#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace content {

struct UpgradeButtons {
  engine::SceneObject* add = nullptr;
  engine::SceneObject* merge = nullptr;
  engine::SceneObject* capacity = nullptr;
  engine::SceneObject* income = nullptr;
};

// The four upgrade buttons in one row above the bottom menu of the interface canvas.
UpgradeButtons BuildUpgradeArea(engine::SceneObject& canvas);

// The places of that row, which the bottom menu gives the buttons: the four places of the
// default layout, left to right, and a fifth for the merge button of the layout without the
// income button, which then fills the three places from the second on.
std::vector<engine::Vec2> BottomPanelPositions();

}  // namespace content
