#pragma once

#include <array>

namespace game {

// The challenges for boxes sold, matched by position: reaching the count opens the challenge
// of the id at the same position.
struct BoxChallenges {
  static constexpr std::size_t kCount = 9;
  using Table = std::array<int, kCount>;

  static constexpr Table BoxChallengeCounts{10, 30, 75, 150, 300, 1000, 2500, 5000, 10000};
  static constexpr Table BoxChallengeIds{0, 2, 4, 6, 8, 12, 13, 15, 17};
  static constexpr Table FullBoxChallengeCounts{15, 50, 100, 200, 500, 750, 1500, 2500, 5000};
  static constexpr Table FullBoxChallengeIds{1, 3, 5, 7, 9, 10, 11, 14, 16};
};

}  // namespace game
