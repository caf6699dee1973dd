#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The palette of named interface colours that views of several panels share. The scene sets
// every colour; the code only reads them.
class ColorPicker : public engine::Component {
 public:
  static engine::Ref<ColorPicker> instance;

  engine::Color buttonOrange;

  engine::Color factoryBlue;
  engine::Color factoryGreen;
  engine::Color factoryBlack;
  engine::Color factoryMega;
  engine::Color factorySuper;
  engine::Color factoryUltraMega;

  engine::Color candyNewUIgreen;
  engine::Color candyNewUIgrey;
  engine::Color candyNewUIred;

  engine::Color skinBasic;
  engine::Color skinBasicShadow;
  engine::Color skinBasicText;
  engine::Color skinEpic;
  engine::Color skinEpicShadow;
  engine::Color skinEpicText;
  engine::Color skinLegend;
  engine::Color skinLegendShadow;
  engine::Color skinLegendText;
  engine::Color skinActive;
  engine::Color skinActiveShadow;
  engine::Color skinLocked;
  engine::Color skinLockedShadow;

  engine::Color offlineIconBasic;
  engine::Color offlineIconBasicShadow;

  engine::Color dailyRewardBasic;
  engine::Color dailyRewardBasicShadow;

 protected:
  void OnCreate() override;
};

}  // namespace game
