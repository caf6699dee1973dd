#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

// The daily-reward panel over the whole canvas, built hidden: the offline-income check shows
// it. Script names: "DailyRewardPanel", its collect button "DailyRewardCollect", the tiles
// "DailyRewardDay 1" .. "DailyRewardDay 8".
engine::SceneObject& BuildDailyRewardPanel(engine::SceneObject& canvas);

}  // namespace content
