#include "content/Palette.h"

namespace content {
namespace {

// Colours are chosen in 0..255 sRGB, as a designer would pick them.
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, 1.0f};
}

// A bright candy-shop set on a light interface: saturated fills with a darker shadow of the
// same hue, and dark text of that hue where a card carries text, so labels stay readable.

// The win panel's next button: warm and inviting.
constexpr engine::Color kButtonOrange = Rgb(255, 149, 0);

// Factory rows: owned maps calm blue, the next one green (go), locked ones near-black; the
// three special factories get their own jewel tones, ultra-mega the richest.
constexpr engine::Color kFactoryBlue = Rgb(66, 165, 245);
constexpr engine::Color kFactoryGreen = Rgb(76, 175, 80);
constexpr engine::Color kFactoryBlack = Rgb(55, 60, 70);
constexpr engine::Color kFactoryMega = Rgb(156, 39, 176);
constexpr engine::Color kFactorySuper = Rgb(233, 30, 99);
constexpr engine::Color kFactoryUltraMega = Rgb(255, 179, 0);

// Candy unlock rows: affordable green, not yet grey, locked red.
constexpr engine::Color kCandyGreen = Rgb(102, 187, 106);
constexpr engine::Color kCandyGrey = Rgb(158, 158, 158);
constexpr engine::Color kCandyRed = Rgb(239, 83, 80);

// Skin cards by tier: basic sky blue, epic violet, legend gold; the worn skin green, locked
// grey.
constexpr engine::Color kSkinBasic = Rgb(144, 202, 249);
constexpr engine::Color kSkinBasicShadow = Rgb(66, 135, 200);
constexpr engine::Color kSkinBasicText = Rgb(13, 71, 161);
constexpr engine::Color kSkinEpic = Rgb(206, 147, 216);
constexpr engine::Color kSkinEpicShadow = Rgb(123, 31, 162);
constexpr engine::Color kSkinEpicText = Rgb(74, 20, 140);
constexpr engine::Color kSkinLegend = Rgb(255, 213, 79);
constexpr engine::Color kSkinLegendShadow = Rgb(255, 143, 0);
constexpr engine::Color kSkinLegendText = Rgb(130, 70, 0);
constexpr engine::Color kSkinActive = Rgb(129, 199, 132);
constexpr engine::Color kSkinActiveShadow = Rgb(46, 125, 50);
constexpr engine::Color kSkinLocked = Rgb(189, 189, 189);
constexpr engine::Color kSkinLockedShadow = Rgb(117, 117, 117);

// Offline income popup icon: caramel.
constexpr engine::Color kOfflineIcon = Rgb(255, 183, 77);
constexpr engine::Color kOfflineIconShadow = Rgb(230, 115, 0);

// Daily reward panel: strawberry pink.
constexpr engine::Color kDailyReward = Rgb(244, 143, 177);
constexpr engine::Color kDailyRewardShadow = Rgb(216, 27, 96);

}  // namespace

void ApplyPalette(game::ColorPicker& palette) {
  palette.buttonOrange = kButtonOrange;

  palette.factoryBlue = kFactoryBlue;
  palette.factoryGreen = kFactoryGreen;
  palette.factoryBlack = kFactoryBlack;
  palette.factoryMega = kFactoryMega;
  palette.factorySuper = kFactorySuper;
  palette.factoryUltraMega = kFactoryUltraMega;

  palette.candyNewUIgreen = kCandyGreen;
  palette.candyNewUIgrey = kCandyGrey;
  palette.candyNewUIred = kCandyRed;

  palette.skinBasic = kSkinBasic;
  palette.skinBasicShadow = kSkinBasicShadow;
  palette.skinBasicText = kSkinBasicText;
  palette.skinEpic = kSkinEpic;
  palette.skinEpicShadow = kSkinEpicShadow;
  palette.skinEpicText = kSkinEpicText;
  palette.skinLegend = kSkinLegend;
  palette.skinLegendShadow = kSkinLegendShadow;
  palette.skinLegendText = kSkinLegendText;
  palette.skinActive = kSkinActive;
  palette.skinActiveShadow = kSkinActiveShadow;
  palette.skinLocked = kSkinLocked;
  palette.skinLockedShadow = kSkinLockedShadow;

  palette.offlineIconBasic = kOfflineIcon;
  palette.offlineIconBasicShadow = kOfflineIconShadow;

  palette.dailyRewardBasic = kDailyReward;
  palette.dailyRewardBasicShadow = kDailyRewardShadow;
}

}  // namespace content
