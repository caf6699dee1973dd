#include "content/scenes/InterfaceArea.h"

#include "content/scenes/OffersArea.h"
#include "content/scenes/Widgets.h"
#include "engine/ui/BounceOnChange.h"
#include "engine/ui/Pulse.h"
#include "game/core/Managers/CurrencyManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

using namespace theme;

// The balance with its coin, the map label and the income that other maps bring in.
void BuildTopBar(SceneObject& canvas, game::GameController& controller) {
  MakeImage(canvas, "TopBar", {kTop, {0.0f, -120.0f}, {1120.0f, 260.0f}}, kTopBar)
      .SetShading(kPanelLight);
  MakeIcon(canvas, "Coin", {kTop, {-250.0f, -95.0f}, {100.0f, 100.0f}}, Icon::Coin);
  engine::Text& balance = MakeLabel(canvas, "Balance", {kTop, {40.0f, -95.0f}, {460.0f, 120.0f}},
                                    "$0", kBalanceText, kInkOnDark);
  balance.SetBold(true);
  balance.object().SetTag(std::string(game::CurrencyManager::kCurrencyTextTag));
  balance.object().AddComponent<engine::BounceOnChange>();
  engine::Text& map = MakeLabel(canvas, "MapText", {kTopLeft, {150.0f, -205.0f}, {260.0f, 60.0f}},
                                "", 40.0f, kInkOnDark);
  map.SetBold(true);
  controller.mapText = &map;
  controller.incomeTextUI =
      &MakeLabel(canvas, "IncomeText", {kTop, {0.0f, -290.0f}, {600.0f, 70.0f}}, "", 44.0f, kMoney);
}

// A bar's icon on its left and its label above its track.
void BuildBarCaption(SceneObject& canvas, const char* name, Place bar, Icon icon, const char* key) {
  const float side = 84.0f;
  MakeIcon(canvas, std::string(name) + "Icon",
           {bar.anchor,
            {bar.position.x - bar.size.x * 0.5f - side * 0.4f, bar.position.y},
            {side, side}},
           icon);
  engine::Text& label = MakeText(canvas, std::string(name) + "Label",
                                 {bar.anchor,
                                  {bar.position.x, bar.position.y + bar.size.y * 0.5f + 24.0f},
                                  {bar.size.x, 40.0f}},
                                 key, kSmallText, kInk);
  label.SetBold(true);
}

// How fast the line cuts, and how full the tap meter is.
void BuildBars(SceneObject& canvas, game::GameController& controller) {
  Place bar{kTop, {-150.0f, -345.0f}, {560.0f, 46.0f}};
  engine::Image& track = MakeImage(canvas, "PowerBarTrack", bar, kTrack);
  track.SetSprite("capsule");
  track.SetShading(kInset);
  engine::Image& shadow = MakeImage(canvas, "PowerBarBlack", bar, {0.2f, 0.1f, 0.25f, 0.45f});
  shadow.SetSprite("capsule");
  shadow.SetType(engine::Image::Type::Filled);
  shadow.SetFillAmount(0.0f);
  engine::Image& power = MakeImage(canvas, "PowerBar", bar, {1.0f, 0.0f, 0.0f, 1.0f});
  power.SetSprite("capsule");
  power.SetShading(kBarLight);
  power.SetType(engine::Image::Type::Filled);
  power.SetFillAmount(0.0f);
  controller.powerBar = &power;
  controller.powerBarBlack = &shadow;
  BuildBarCaption(canvas, "PowerBar", bar, Icon::Bolt, "UI.Power");
  Place meter{kTop, {-190.0f, -445.0f}, {480.0f, 30.0f}};
  controller.slider = &MakeSlider(canvas, "TapMeter", meter, kTrack, kPink);
  BuildBarCaption(canvas, "TapMeter", meter, Icon::Tap, "UI.TapMeter");
  // The hint lies across the belt, clear of the boxes and of the income above the belt.
  engine::Image& banner =
      MakeImage(canvas, "SpeedUpHint", {kTop, {0.0f, -760.0f}, {860.0f, 120.0f}}, kBanner);
  banner.SetSprite("capsule");
  banner.SetShading(
      {0.5f, 7.0f, {1.0f, 1.0f, 1.0f, 0.9f}, {0.0f, -10.0f}, 8.0f, {0.1f, 0.0f, 0.15f, 0.35f}});
  MakeText(banner.object(), "Text", {kCentre, {}, {800.0f, 100.0f}}, "UI.SpeedUpHint", 50.0f,
           kInkOnDark)
      .SetBold(true);
  banner.object().AddComponent<engine::Pulse>();
  controller.speedUpAnim = &Hidden(banner.object());
}

// The heading, price and progress towards the next candy or factory, with the change buttons.
// It stands in the top-right corner beside the bars, clear of the line, the blade and the lid;
// a change button, once affordable, covers the slider it replaces.
void BuildProgressPanel(SceneObject& canvas, game::GameController& controller) {
  const Place place{kTop, {330.0f, -395.0f}, {380.0f, 210.0f}};
  SceneObject& panel = MakeElement(canvas, "ProgressPanel", place);
  controller.candyProgressBar = &panel;
  MakePanel(panel, "Back", {kCentre, {0.0f, 0.0f}, place.size});
  controller.nextCandyText = &MakeText(
      panel, "NextCandyText", {kTop, {0.0f, -34.0f}, {350.0f, 48.0f}}, "UI.NextCandy", 34.0f, kInk);
  controller.candyNeedText =
      &MakeLabel(panel, "CandyNeedText", {kTop, {0.0f, -88.0f}, {350.0f, 56.0f}}, "", 44.0f, kInk);
  controller.candyNeedSlider = &MakeSlider(
      panel, "CandyNeedSlider", {kBottom, {0.0f, 34.0f}, {320.0f, 26.0f}}, kTrack, kMint);
  const Place button{kBottom, {0.0f, 52.0f}, {320.0f, 84.0f}};
  engine::Button& changeCandy =
      MakeButton(panel, "ChangeCandyButton", button, kMint, "Buttons.Unlock");
  controller.changeCandyButton = &Hidden(changeCandy.object());
  engine::Button& changeMap = MakeButton(panel, "ChangeMapButton", button, kLemon, "Buttons.Open");
  controller.changeMapButton = &Hidden(changeMap.object());
  const Place arrow{kCentre, {-240.0f, -40.0f}, {80.0f, 80.0f}};
  controller.candyArrow = &MakeHintArrow(panel, "CandyArrow", arrow);
  controller.factoryArrow = &MakeHintArrow(panel, "FactoryArrow", arrow);
}

// Arrows that point new players at the buttons of the floor, above the menu.
void BuildFloorHints(SceneObject& canvas, game::GameController& controller) {
  controller.spinnerArrow =
      &MakeHintArrow(canvas, "SpinnerArrow", {kBottom, {-405.0f, 560.0f}, {90.0f, 90.0f}});
  controller.mergeArrow =
      &MakeHintArrow(canvas, "MergeArrow", {kBottom, {-135.0f, 560.0f}, {90.0f, 90.0f}});
  controller.sellArrow =
      &MakeHintArrow(canvas, "SellArrow", {kBottom, {380.0f, 760.0f}, {90.0f, 90.0f}});
}

// Offer buttons, status labels and badges; each shows when its feature says so.
void BuildOfferObjects(SceneObject& canvas, game::GameController& controller) {
  auto hiddenButton = [&](const char* name, Place place, Color color, const char* key) {
    return &Hidden(MakeButton(canvas, name, place, color, key).object());
  };
  auto hiddenLabel = [&](const char* name, Place place, const char* key) {
    return &Hidden(MakeText(canvas, name, place, key, 40.0f, kInk).object());
  };
  // The status labels sit under what they speak of: the tap meter and the progress panel.
  controller.autoSellActiveText = hiddenLabel(
      "AutoSellActiveText", {kTop, {420.0f, -530.0f}, {240.0f, 44.0f}}, "UI.AutoSellOn");
  controller.autoTapActiveObj =
      hiddenLabel("AutoTapActive", {kTop, {-190.0f, -492.0f}, {320.0f, 44.0f}}, "UI.AutoTapOn");
  // Between the upgrade row and the front row of slots, left of the sell button.
  controller.fullMergeObj = hiddenButton(
      "FullMerge", {kBottom, {-250.0f, 640.0f}, {420.0f, 110.0f}}, kGrape, "Buttons.MergeAll");
  engine::Ref<game::GameController> merger(&controller);
  controller.fullMergeObj->GetComponent<engine::Button>()->onClick.AddListener(
      [merger] {
        if (game::GameController* owner = merger.get()) owner->FullMerge();
      },
      merger);
  controller.fillTruckButton = hiddenButton(
      "FillTruckButton", {kBottom, {300.0f, 560.0f}, {320.0f, 120.0f}}, kSky, "Buttons.LoadTruck");
  engine::Image& black =
      MakeImage(canvas, "BlackCandies", {kCentre, {0.0f, 0.0f}, kCanvasSize}, kDim);
  controller.blackCandies = &Hidden(black.object());
}

}  // namespace

engine::SceneObject& BuildInterfaceArea(engine::Scene& scene, game::GameController& controller) {
  SceneObject& canvas = MakeCanvas(scene, "Interface", 0);
  BuildTopBar(canvas, controller);
  BuildBars(canvas, controller);
  BuildProgressPanel(canvas, controller);
  BuildFloorHints(canvas, controller);
  BuildOfferObjects(canvas, controller);
  BuildOffersArea(canvas, controller);
  return canvas;
}

}  // namespace content
