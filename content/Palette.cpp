/*
 * Copies the theme's colours into the scene's palette field by field, so a shade is changed in the
 * theme and not here.
 */
#include "content/Palette.h"

#include "content/Theme.h"

namespace content {

void ApplyPalette(game::ColorPicker& palette) {
  using namespace theme;
  palette.buttonOrange = kButtonOrange;

  palette.factoryBlue = kFactoryBlue;
  palette.factoryGreen = kFactoryGreen;
  palette.factoryBlack = kFactoryBlack;
  palette.factoryMega = kFactoryMega;
  palette.factorySuper = kFactorySuper;
  palette.factoryUltraMega = kFactoryUltraMega;

  // The names differ on the two sides: the palette's candyNewUI fields take the theme's plain
  // candy colours.
  palette.candyNewUIgreen = kCandyGreen;
  palette.candyNewUIgrey = kCandyGrey;
  palette.candyNewUIred = kCandyRed;

  // Basic, epic and legend each take a colour, its shadow and a text colour; active and locked
  // take no text colour.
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
