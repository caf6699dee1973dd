#pragma once

#include <string>
#include <vector>

#include "engine/data/TextAsset.h"
#include "engine/math/Color.h"
#include "game/template/PlayerInfo.h"

namespace game {

// The rank popup's data: the rank rules, the look of the player's row, and the made-up players
// drawn for the other rows.
class LeaderBoardData {
 public:
  std::string playerName;
  engine::TextAsset usernamesText;
  std::vector<std::string> countries;
  std::string popupTitle;
  std::string rankUpSprite;
  engine::Color rankUpColor;
  std::string rankDownSprite;
  engine::Color rankDownColor;
  float rankCounterAnimationDuration = 1.0f;
  float popupAppearDuration = 0.0f;
  float popupDisappearDuration = 0.0f;
  int minInitialRankPosition = 1;
  int maxInitialRankPosition = 2;
  int minRankDecrement = 0;
  int maxRankDecrement = 1;

  const std::string& PlayerName() const { return playerName; }
  const std::string& PopupTitle() const { return popupTitle; }
  const std::string& RankUpSprite() const { return rankUpSprite; }
  engine::Color RankUpColor() const { return rankUpColor; }
  const std::string& RankDownSprite() const { return rankDownSprite; }
  engine::Color RankDownColor() const { return rankDownColor; }
  float RankCounterAnimationDuration() const { return rankCounterAnimationDuration; }
  float PopupShowAnimationDuration() const { return popupAppearDuration; }
  float PopupHideAnimationDuration() const { return popupDisappearDuration; }
  int MinInitialRank() const { return minInitialRankPosition; }
  int MaxInitialRank() const { return maxInitialRankPosition; }
  int MinRankStep() const { return minRankDecrement; }
  int MaxRankStep() const { return maxRankDecrement; }

  // Splits the names at every line feed; empty names and carriage returns stay.
  void InitializeUsernames();
  // A random name, then a random flag; an empty list gives an empty name or flag.
  PlayerInfo CreatePlayerInfo();
  const std::vector<std::string>& usernames() const { return _usernames; }

 private:
  std::vector<std::string> _usernames;
};

}  // namespace game
