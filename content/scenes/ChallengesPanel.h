#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The challenges panel of the bottom menu: a row per challenge, boxes sold on the left and
// full boxes sold on the right, in the order of their targets. Built hidden; its root is
// "ChallengesPanel".
engine::SceneObject& BuildChallengesPanel(engine::SceneObject& parent);

}  // namespace content
