#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/Shading.h"

// The game's look in one place: the interface's colours, sizes, text sizes and light, and the
// floor's colours. Every scene file takes its colours from here; the scene-building helpers in
// content/scenes/Widgets apply them.
namespace content::theme {

// Colours are chosen in 0..255 sRGB, as a designer would pick them.
constexpr engine::Color Rgb(int r, int g, int b, float alpha = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, alpha};
}

// --- Interface colours: saturated candy fills, dark plum ink, cream panels with a berry edge.
inline constexpr engine::Color kInk = Rgb(58, 30, 72);
inline constexpr engine::Color kInkOnDark = Rgb(255, 255, 255);
inline constexpr engine::Color kPanel = Rgb(255, 248, 236);
inline constexpr engine::Color kPanelEdge = Rgb(150, 84, 130);
inline constexpr engine::Color kTopBar = Rgb(132, 62, 160);
inline constexpr engine::Color kMenuBar = Rgb(110, 50, 138);
inline constexpr engine::Color kTrack = Rgb(70, 36, 90, 0.55f);
inline constexpr engine::Color kPink = Rgb(255, 96, 150);
inline constexpr engine::Color kMint = Rgb(60, 205, 140);
inline constexpr engine::Color kSky = Rgb(70, 170, 255);
inline constexpr engine::Color kLemon = Rgb(255, 204, 40);
inline constexpr engine::Color kOrange = Rgb(255, 140, 40);
inline constexpr engine::Color kGrape = Rgb(160, 100, 240);
inline constexpr engine::Color kWhite = Rgb(255, 255, 255);
inline constexpr engine::Color kGold = Rgb(255, 196, 30);
inline constexpr engine::Color kGoldEdge = Rgb(200, 120, 0);
inline constexpr engine::Color kMoney = Rgb(40, 170, 80);
inline constexpr engine::Color kWarn = Rgb(235, 40, 60);
inline constexpr engine::Color kHintArrow = Rgb(255, 70, 120);
inline constexpr engine::Color kBanner = Rgb(255, 90, 140);
inline constexpr engine::Color kPlatinum = Rgb(110, 120, 220);
// Behind a popup: the game dimmed, not hidden.
inline constexpr engine::Color kDim = Rgb(25, 12, 38, 0.6f);

// --- The palette the game's panels pick from (content/Palette applies it).
// A bright candy-shop set on a light interface: saturated fills with a darker shadow of the
// same hue, and dark text of that hue where a card carries text, so labels stay readable.

// The win panel's next button: warm and inviting.
inline constexpr engine::Color kButtonOrange = Rgb(255, 149, 0);

// Factory rows: owned maps calm blue, the next one green (go), locked ones near-black; the
// three special factories get their own jewel tones, ultra-mega the richest.
inline constexpr engine::Color kFactoryBlue = Rgb(66, 165, 245);
inline constexpr engine::Color kFactoryGreen = Rgb(76, 175, 80);
inline constexpr engine::Color kFactoryBlack = Rgb(55, 60, 70);
inline constexpr engine::Color kFactoryMega = Rgb(156, 39, 176);
inline constexpr engine::Color kFactorySuper = Rgb(233, 30, 99);
inline constexpr engine::Color kFactoryUltraMega = Rgb(255, 179, 0);

// Candy unlock rows: affordable green, not yet grey, locked red.
inline constexpr engine::Color kCandyGreen = Rgb(102, 187, 106);
inline constexpr engine::Color kCandyGrey = Rgb(158, 158, 158);
inline constexpr engine::Color kCandyRed = Rgb(239, 83, 80);

// Skin cards by tier: basic sky blue, epic violet, legend gold; the worn skin green, locked
// grey.
inline constexpr engine::Color kSkinBasic = Rgb(144, 202, 249);
inline constexpr engine::Color kSkinBasicShadow = Rgb(66, 135, 200);
inline constexpr engine::Color kSkinBasicText = Rgb(13, 71, 161);
inline constexpr engine::Color kSkinEpic = Rgb(206, 147, 216);
inline constexpr engine::Color kSkinEpicShadow = Rgb(123, 31, 162);
inline constexpr engine::Color kSkinEpicText = Rgb(74, 20, 140);
inline constexpr engine::Color kSkinLegend = Rgb(255, 213, 79);
inline constexpr engine::Color kSkinLegendShadow = Rgb(255, 143, 0);
inline constexpr engine::Color kSkinLegendText = Rgb(130, 70, 0);
inline constexpr engine::Color kSkinActive = Rgb(129, 199, 132);
inline constexpr engine::Color kSkinActiveShadow = Rgb(46, 125, 50);
inline constexpr engine::Color kSkinLocked = Rgb(189, 189, 189);
inline constexpr engine::Color kSkinLockedShadow = Rgb(117, 117, 117);

// Offline income popup icon: caramel.
inline constexpr engine::Color kOfflineIcon = Rgb(255, 183, 77);
inline constexpr engine::Color kOfflineIconShadow = Rgb(230, 115, 0);

// Daily reward panel: strawberry pink.
inline constexpr engine::Color kDailyReward = Rgb(244, 143, 177);
inline constexpr engine::Color kDailyRewardShadow = Rgb(216, 27, 96);

// --- Sizes, in canvas pixels of the 1080 x 2340 portrait canvas.
inline constexpr float kGap = 24.0f;
inline constexpr float kOutline = 6.0f;
inline constexpr float kRowHeight = 150.0f;
inline constexpr float kTitleHeight = 120.0f;
inline constexpr float kCloseSize = 100.0f;
inline constexpr float kIconSize = 72.0f;
inline constexpr float kBadgeHeight = 56.0f;

// --- Text sizes.
inline constexpr float kTitleText = 64.0f;
inline constexpr float kBodyText = 44.0f;
inline constexpr float kButtonText = 44.0f;
inline constexpr float kSmallText = 34.0f;
inline constexpr float kBalanceText = 96.0f;

// --- Light. Raised: buttons and badges, lit from above with a firm shadow. Panel: a soft,
// deeper shadow and an edge. Inset: a track or a well, darker at the top.
inline constexpr engine::Shading kRaised{0.55f, kOutline, {0.0f, 0.0f, 0.0f, 0.28f},
                                         {0.0f, -10.0f}, 6.0f, {0.1f, 0.0f, 0.15f, 0.35f}};
inline constexpr engine::Shading kPanelLight{0.12f, kOutline, {0.59f, 0.33f, 0.51f, 0.9f},
                                             {0.0f, -14.0f}, 18.0f, {0.1f, 0.0f, 0.15f, 0.3f}};
inline constexpr engine::Shading kInset{0.0f, 3.0f, {0.0f, 0.0f, 0.0f, 0.3f}, {}, 0.0f, {}};
inline constexpr engine::Shading kBarLight{0.6f, 0.0f, {}, {}, 0.0f, {}};

// --- Floor light, in world units: solid, rounded objects with a soft shadow on the floor.
inline constexpr engine::Shading kSolid{0.6f, 0.035f, {0.0f, 0.0f, 0.0f, 0.35f},
                                        {0.04f, -0.08f}, 0.08f, {0.1f, 0.0f, 0.15f, 0.3f}};
inline constexpr engine::Shading kSoftSolid{0.45f, 0.0f, {}, {0.0f, -0.05f}, 0.06f,
                                            {0.1f, 0.0f, 0.15f, 0.22f}};
inline constexpr engine::Shading kTile{0.25f, 0.04f, {0.0f, 0.0f, 0.0f, 0.12f},
                                       {0.0f, -0.06f}, 0.1f, {0.1f, 0.0f, 0.15f, 0.18f}};
inline constexpr engine::Shading kLit{0.5f, 0.0f, {}, {}, 0.0f, {}};

// --- Floor colours.
inline constexpr int kMapCount = 12;
// One floor colour per map, in map order: each factory gets its own tiled floor.
inline constexpr std::array<engine::Color, kMapCount> kFloorColors{{
    Rgb(238, 214, 190),  // 1: warm biscuit
    Rgb(196, 222, 246),  // 2: icy blue
    Rgb(212, 238, 206),  // 3: mint
    Rgb(246, 210, 222),  // 4: strawberry milk
    Rgb(204, 196, 236),  // 5: lavender
    Rgb(246, 232, 190),  // 6: lemon
    Rgb(210, 232, 232),  // 7: sea salt
    Rgb(236, 206, 184),  // 8: caramel
    Rgb(226, 204, 236),  // 9: grape
    Rgb(206, 234, 246),  // 10: sky
    Rgb(240, 222, 216),  // 11: marzipan
    Rgb(206, 216, 196),  // 12: pistachio
}};
// Candy colours by map (rows) and candy level (columns); level 2 is striped, level 3 dotted.
inline constexpr std::array<std::array<engine::Color, 3>, kMapCount> kCandyColors{{
    {{{1.0f, 0.6f, 0.7f, 1.0f}, {0.95f, 0.35f, 0.5f, 1.0f}, {0.8f, 0.15f, 0.35f, 1.0f}}},
    {{{0.6f, 0.7f, 1.0f, 1.0f}, {0.4f, 0.5f, 0.95f, 1.0f}, {0.3f, 0.3f, 0.8f, 1.0f}}},
    {{{0.6f, 0.95f, 0.8f, 1.0f}, {0.3f, 0.85f, 0.6f, 1.0f}, {0.1f, 0.65f, 0.45f, 1.0f}}},
    {{{1.0f, 0.5f, 0.45f, 1.0f}, {0.85f, 0.25f, 0.25f, 1.0f}, {0.6f, 0.1f, 0.15f, 1.0f}}},
    {{{0.75f, 0.6f, 1.0f, 1.0f}, {0.6f, 0.4f, 0.95f, 1.0f}, {0.45f, 0.25f, 0.8f, 1.0f}}},
    {{{1.0f, 0.95f, 0.5f, 1.0f}, {1.0f, 0.85f, 0.25f, 1.0f}, {0.95f, 0.7f, 0.1f, 1.0f}}},
    {{{0.6f, 0.9f, 0.95f, 1.0f}, {0.35f, 0.75f, 0.85f, 1.0f}, {0.2f, 0.55f, 0.7f, 1.0f}}},
    {{{0.95f, 0.75f, 0.5f, 1.0f}, {0.85f, 0.55f, 0.3f, 1.0f}, {0.65f, 0.38f, 0.2f, 1.0f}}},
    {{{0.85f, 0.6f, 0.9f, 1.0f}, {0.7f, 0.4f, 0.8f, 1.0f}, {0.55f, 0.2f, 0.65f, 1.0f}}},
    {{{0.55f, 0.85f, 1.0f, 1.0f}, {0.3f, 0.7f, 0.98f, 1.0f}, {0.15f, 0.5f, 0.9f, 1.0f}}},
    {{{1.0f, 0.85f, 0.75f, 1.0f}, {0.95f, 0.7f, 0.6f, 1.0f}, {0.85f, 0.5f, 0.45f, 1.0f}}},
    {{{0.8f, 0.95f, 0.6f, 1.0f}, {0.6f, 0.85f, 0.4f, 1.0f}, {0.4f, 0.7f, 0.25f, 1.0f}}},
}};
inline constexpr engine::Color kFloorTiles
 = Rgb(255, 255, 255, 0.35f);
inline constexpr engine::Color kPad = Rgb(255, 250, 242);
inline constexpr engine::Color kSpacePad = Rgb(44, 48, 96);
// One belt colour per map, in map order, dark against that map's light floor, so that each
// factory has its own line.
inline constexpr std::array<engine::Color, kMapCount> kBeltColors{{
    Rgb(92, 62, 52),    // 1: chocolate on biscuit
    Rgb(56, 72, 108),   // 2: navy steel on icy blue
    Rgb(46, 92, 76),    // 3: forest on mint
    Rgb(114, 52, 76),   // 4: berry on strawberry milk
    Rgb(76, 56, 114),   // 5: deep violet on lavender
    Rgb(114, 92, 38),   // 6: amber on lemon
    Rgb(38, 90, 102),   // 7: teal on sea salt
    Rgb(108, 66, 36),   // 8: toffee on caramel
    Rgb(96, 46, 102),   // 9: plum on grape
    Rgb(38, 72, 140),   // 10: cobalt on sky
    Rgb(114, 76, 76),   // 11: rosewood on marzipan
    Rgb(72, 96, 52),    // 12: moss on pistachio
}};
inline constexpr engine::Color kBeltStripes = Rgb(255, 255, 255, 0.14f);
inline constexpr engine::Color kKraft = Rgb(222, 168, 112);
inline constexpr engine::Color kLid = Rgb(186, 124, 74);
inline constexpr engine::Color kTape = Rgb(246, 218, 140);
inline constexpr engine::Color kPaper = Rgb(255, 250, 240);
inline constexpr engine::Color kBonus = Rgb(255, 194, 46);
inline constexpr engine::Color kBonusMark = Rgb(242, 100, 26);
inline constexpr engine::Color kPlatinumBox = Rgb(214, 224, 248);
inline constexpr engine::Color kSteel = Rgb(214, 224, 236);
inline constexpr engine::Color kSteelEdge = Rgb(140, 150, 170);
inline constexpr engine::Color kMachine = Rgb(120, 92, 150);
inline constexpr engine::Color kSpaceBackdrop = Rgb(26, 26, 72);
inline constexpr engine::Color kStars = Rgb(255, 255, 255, 0.5f);
inline constexpr engine::Color kCandyPattern = Rgb(255, 255, 255, 0.4f);
// Spinners: each level's drum and its axle caps, the character's colour per level (skin 0) and
// the other skins' colours; slats, the special map's night tint, the level badge.
inline constexpr std::array<engine::Color, 10> kSpinnerBodies{{
    {1.0f, 0.56f, 0.68f, 1.0f},  // 1 pink
    {1.0f, 0.68f, 0.36f, 1.0f},  // 2 orange
    {1.0f, 0.86f, 0.32f, 1.0f},  // 3 lemon
    {0.7f, 0.9f, 0.36f, 1.0f},  // 4 lime
    {0.4f, 0.88f, 0.7f, 1.0f},  // 5 mint
    {0.36f, 0.8f, 0.9f, 1.0f},  // 6 teal
    {0.45f, 0.66f, 1.0f, 1.0f},  // 7 sky
    {0.62f, 0.55f, 1.0f, 1.0f},  // 8 violet
    {0.85f, 0.5f, 0.95f, 1.0f},  // 9 grape
    {1.0f, 0.78f, 0.2f, 1.0f},  // 10 gold
}};
inline constexpr std::array<engine::Color, 10> kSpinnerCaps{{
    {0.86f, 0.3f, 0.45f, 1.0f},
    {0.9f, 0.45f, 0.15f, 1.0f},
    {0.88f, 0.66f, 0.1f, 1.0f},
    {0.45f, 0.7f, 0.15f, 1.0f},
    {0.15f, 0.66f, 0.5f, 1.0f},
    {0.12f, 0.56f, 0.7f, 1.0f},
    {0.2f, 0.4f, 0.85f, 1.0f},
    {0.4f, 0.3f, 0.85f, 1.0f},
    {0.62f, 0.25f, 0.75f, 1.0f},
    {0.95f, 0.4f, 0.35f, 1.0f},
}};
inline constexpr std::array<engine::Color, 10> kCharacterColors{{
    {1.0f, 0.9f, 0.8f, 1.0f},
    {1.0f, 0.85f, 0.7f, 1.0f},
    {1.0f, 0.95f, 0.7f, 1.0f},
    {0.9f, 1.0f, 0.75f, 1.0f},
    {0.8f, 1.0f, 0.9f, 1.0f},
    {0.8f, 0.95f, 1.0f, 1.0f},
    {0.82f, 0.88f, 1.0f, 1.0f},
    {0.9f, 0.85f, 1.0f, 1.0f},
    {1.0f, 0.85f, 1.0f, 1.0f},
    {1.0f, 0.95f, 0.55f, 1.0f},
}};
inline constexpr std::array<engine::Color, 9> kSkinColors{{
    {1.0f, 0.9f, 0.8f, 1.0f},  // 0: recoloured per level
    {0.95f, 0.55f, 0.5f, 1.0f},
    {0.55f, 0.75f, 0.95f, 1.0f},
    {0.6f, 0.85f, 0.55f, 1.0f},
    {0.95f, 0.8f, 0.4f, 1.0f},
    {0.75f, 0.6f, 0.95f, 1.0f},
    {0.4f, 0.4f, 0.45f, 1.0f},
    {1.0f, 0.7f, 0.85f, 1.0f},
    {0.95f, 0.95f, 0.95f, 1.0f},
}};
inline constexpr engine::Color kSlat{1.0f, 1.0f, 1.0f, 0.75f};
inline constexpr engine::Color kSpaceSlat{0.45f, 0.95f, 1.0f, 0.85f};
inline constexpr engine::Color kNight{0.1f, 0.1f, 0.3f, 1.0f};
inline constexpr engine::Color kBadge{1.0f, 1.0f, 1.0f, 0.92f};
inline constexpr engine::Color kEye = Rgb(40, 26, 50);
inline constexpr engine::Color kSpeedIcon = Rgb(255, 230, 50);
inline constexpr engine::Color kFlash = Rgb(255, 255, 230, 0.6f);
inline constexpr std::array<engine::Color, 4> kSparks{{
    Rgb(255, 110, 150),
    Rgb(255, 216, 76),
    Rgb(110, 216, 255),
    Rgb(150, 240, 120),
}};

}  // namespace content::theme
