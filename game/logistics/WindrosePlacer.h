#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/CachedStoredDate.h"
#include "game/core/MainCamera.h"

namespace game {

class Propeller;

// The windrose to the left of the line: bought and levelled up to level 4, then it runs a cycle
// of an active phase (the wind boost on the line and the spinners), a charging phase that a
// video can skip, and a ready phase that waits for the activate button. Its level and the two
// phase dates are stored per map.
class WindrosePlacer : public engine::Component {
 public:
  static constexpr int kMaxLevel = 4;

  engine::Ref<engine::SceneObject> chargingSlider;
  engine::Ref<engine::Slider> chargingSliderSlide;
  engine::Ref<engine::Text> chargingText;
  engine::Ref<engine::SceneObject> activateButton;
  engine::Ref<engine::SceneObject> wrActive;
  engine::Ref<engine::SceneObject> wrReady;
  engine::Ref<engine::SceneObject> buyButton;
  engine::Ref<engine::SceneObject> unlockButton;
  engine::Ref<engine::Slider> WrActiveSlider;
  engine::Ref<Propeller> propeller;
  int activeSeconds = 60;
  int chargeSeconds = 300;
  engine::Ref<engine::SceneObject> instantChargeButton;
  int windroseLevel = 0;
  engine::Ref<engine::SceneObject> cable;
  engine::Ref<engine::SceneObject> wrModel;
  engine::Ref<engine::SceneObject> wrPassiveModel;
  engine::Ref<engine::TextLabel> incomeText;
  engine::Ref<engine::Text> incomeTextUpgrade;
  engine::Ref<engine::SceneObject> windObj;
  engine::Ref<engine::SceneObject> wildLineObj;
  engine::Ref<engine::SceneObject> windroseSlide;
  bool slideTutShowed = false;
  bool moveCameraFirstUnlock = false;
  int showTutTime = 150;

  // The price of `level` on `map`: the stored one, else the default table's.
  static double LevelPrice(int map, int level);
  // The charging gauge's percentage, `secondsSinceChargeDate` being negative while charging:
  // cut toward zero after it is kept within 0..100.
  static int ChargePercent(double secondsSinceChargeDate, int chargeSeconds);

  void BuyWindrose();
  void SetActivate();
  // The instant-charge button: a rewarded video that starts a new active phase.
  void Click();
  void InstantChargeRewardedVideoCompleteCallback(bool success);
  // The active phase is over.
  bool IsFinished();
  // The charging phase is over.
  bool IsCharged();
  void SetModel();
  engine::Routine ShowSlideTut();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ReadSettings();
  void SendEvent(std::string_view name) const;
  void PanOnFirstAffordable();
  // What one frame shows of the displays that several steps decide.
  struct FrameView {
    bool ready = false;
    std::optional<bool> gauge;
    std::optional<bool> activate;
  };

  void ShowActivePhase(FrameView& view);
  void ShowRestingPhase(FrameView& view);
  void ShowChargeGauge();
  void ShowUpgradeText();
  void ShowControls(FrameView& view);
  std::string IncomeText(int percent) const;

  int map_ = 1;
  std::string levelKey_;
  CachedStoredDate finishDate_{engine::TimeSpan::FromMinutes(-5.0)};
  CachedStoredDate chargeDate_{engine::TimeSpan::Zero()};
  MainCamera camera_;
  // Read again at every change of the level.
  double nextPrice_ = 0.0;
  // The texts are rewritten only when what they show changes.
  int shownPercent_ = -1;
  int shownReadyLevel_ = -1;
  int shownUpgradeLevel_ = -1;
};

}  // namespace game
