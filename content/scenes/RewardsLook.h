#pragma once

#include "content/Theme.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// The look of the reward popups and panels (offline income, daily reward, challenges, shop):
// their own colours and sizes in one place, on the game's theme (content/Theme.h).
namespace content::rewards_look {

using engine::Color;
using engine::Vec2;

// The dimmed floor behind a popup; it catches every press, so the floor waits.
inline constexpr Color kBackdrop = theme::kDim;
// Cards and panels: warm white with a soft shadow below.
inline constexpr Color kCard = theme::kPanel;
inline constexpr Color kInk = theme::kInk;
inline constexpr Color kSoftInk{0.42f, 0.36f, 0.46f, 1.0f};
// Collect buttons are the friendly yellow of the game's offers, video buttons mint green.
inline constexpr Color kCollect = theme::kLemon;
inline constexpr Color kVideo = theme::kMint;
inline constexpr Color kVideoIcon{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBadge = theme::kPink;
inline constexpr Color kWhite = theme::kWhite;

inline constexpr float kTitleSize = theme::kTitleText;
inline constexpr float kHeadingSize = 56.0f;
inline constexpr float kBodySize = theme::kBodyText;
inline constexpr float kAmountSize = 80.0f;
inline constexpr float kSmallSize = theme::kSmallText;

// The sprites of a video button's icon, which carries a play mark: a disc while a video is
// offered, a square while none is.
inline constexpr const char* kVideoSprite = "circle";
inline constexpr const char* kNoVideoSprite = "rounded";

// Offline-income popup.
inline constexpr Vec2 kOfflineCard{880.0f, 1120.0f};
// The spinner picture: a drum with slats, in wood tones.
inline constexpr Color kSpinnerDrum{0.8f, 0.58f, 0.36f, 1.0f};
inline constexpr Color kSpinnerSlat{0.95f, 0.85f, 0.7f, 1.0f};

// Daily-reward panel: tiles on a 4 x 2 grid; today green, done yellow, later near-black.
inline constexpr Vec2 kDailyCard{960.0f, 1260.0f};
inline constexpr Vec2 kDayTile{200.0f, 300.0f};
inline constexpr float kDayTileGap = 24.0f;
inline constexpr Color kDayGreen{0.46f, 0.82f, 0.45f, 1.0f};
inline constexpr Color kDayGreenShadow{0.2f, 0.55f, 0.22f, 1.0f};
inline constexpr Color kDayBlack{0.52f, 0.5f, 0.58f, 1.0f};
inline constexpr Color kDayBlackShadow{0.3f, 0.28f, 0.34f, 1.0f};
inline constexpr Color kDayYellow{1.0f, 0.86f, 0.4f, 1.0f};
inline constexpr Color kDayYellowShadow{0.85f, 0.6f, 0.1f, 1.0f};
// The reward picture: a heap of coins.
inline constexpr Color kCoin = theme::kGold;

// Challenge popup and the challenges panel's rows.
inline constexpr Vec2 kChallengeCard{860.0f, 980.0f};
inline constexpr Color kTrophy = theme::kGold;
inline constexpr Vec2 kChallengeRow{466.0f, 140.0f};
inline constexpr float kChallengeRowGap = 16.0f;
inline constexpr Color kRowOpen{0.86f, 0.9f, 1.0f, 1.0f};
inline constexpr Color kRowIconBoxes{0.55f, 0.7f, 0.95f, 1.0f};
inline constexpr Color kRowIconFull{0.95f, 0.6f, 0.75f, 1.0f};
inline constexpr Color kCheck = theme::kMint;

// Shop: nine cards on a 3 x 3 grid, three blades in a row.
inline constexpr Vec2 kSkinCard{290.0f, 310.0f};
inline constexpr float kSkinCardGap = 18.0f;
inline constexpr Color kActiveFrame{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kTab = theme::kGrape;
inline constexpr Color kBanner = theme::kBanner;

}  // namespace content::rewards_look
