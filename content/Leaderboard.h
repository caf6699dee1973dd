#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/template/LeaderBoardData.h"

namespace content {

// The made-up player names (content/data/PlayerNames.txt), one a line.
std::string_view PlayerNamesText();

// The rank popup's data: rank rules, the player's row, names and flags, in the player's
// language as the scene is built.
std::shared_ptr<game::LeaderBoardData> LeaderboardData();
// The popup, made on the first show: a title, the player's rank counter, and a list of nine
// rows of which about six show at a time.
engine::Template RankPopupTemplate(std::shared_ptr<game::LeaderBoardData> data);
// The manager object of game scene 1.
void BuildLeaderboard(engine::Scene& scene);

}  // namespace content
