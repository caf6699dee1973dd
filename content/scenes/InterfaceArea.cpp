#include "content/scenes/InterfaceArea.h"

#include "content/scenes/Widgets.h"
#include "engine/ui/Dropdown.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Scenes/ChooseLanguage.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kCentre{0.5f, 0.5f};

constexpr Color kInk{0.18f, 0.12f, 0.22f, 1.0f};
constexpr Color kCream{1.0f, 0.97f, 0.92f, 0.92f};
constexpr Color kBarTrack{0.25f, 0.2f, 0.3f, 0.35f};
constexpr Color kBarShadow{0.2f, 0.15f, 0.25f, 0.45f};
constexpr Color kMint{0.45f, 0.85f, 0.65f, 1.0f};
constexpr Color kPink{1.0f, 0.55f, 0.7f, 1.0f};
constexpr Color kSky{0.4f, 0.72f, 0.98f, 1.0f};
constexpr Color kLemon{1.0f, 0.84f, 0.35f, 1.0f};
constexpr Color kGrape{0.66f, 0.5f, 0.9f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDim{0.1f, 0.05f, 0.15f, 0.55f};

SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

// The balance, the map label and the income that other maps bring in.
void BuildTopBar(SceneObject& canvas, game::GameController& controller) {
  MakeImage(canvas, "TopBar", {kTop, {0.0f, -110.0f}, {1080.0f, 220.0f}}, kCream);
  engine::Text& balance =
      MakeLabel(canvas, "Balance", {kTop, {0.0f, -95.0f}, {640.0f, 120.0f}}, "$0", 96.0f, kInk);
  balance.SetBold(true);
  balance.object().SetTag(std::string(game::CurrencyManager::kCurrencyTextTag));
  controller.mapText = &MakeLabel(canvas, "MapText", {kTopLeft, {150.0f, -180.0f}, {260.0f, 60.0f}},
                                  "Factory 1", 40.0f, kInk);
  controller.incomeTextUI =
      &MakeLabel(canvas, "IncomeText", {kTop, {0.0f, -260.0f}, {600.0f, 80.0f}}, "", 48.0f, kMint);
}

// How fast the line cuts, and how full the tap meter is.
void BuildBars(SceneObject& canvas, game::GameController& controller) {
  Place bar{kTop, {0.0f, -300.0f}, {760.0f, 44.0f}};
  MakeImage(canvas, "PowerBarTrack", bar, kBarTrack).SetSprite("rounded");
  engine::Image& shadow = MakeImage(canvas, "PowerBarBlack", bar, kBarShadow);
  shadow.SetType(engine::Image::Type::Filled);
  shadow.SetFillAmount(0.0f);
  engine::Image& power = MakeImage(canvas, "PowerBar", bar, {1.0f, 0.0f, 0.0f, 1.0f});
  power.SetType(engine::Image::Type::Filled);
  power.SetFillAmount(0.0f);
  controller.powerBar = &power;
  controller.powerBarBlack = &shadow;
  controller.slider =
      &MakeSlider(canvas, "TapMeter", {kTop, {0.0f, -350.0f}, {520.0f, 24.0f}}, kBarTrack, kPink);
  engine::Text& speedUp =
      MakeLabel(canvas, "SpeedUpHint", {kCentre, {0.0f, 260.0f}, {800.0f, 110.0f}},
                "Tap the factory to speed up!", 64.0f, kPink);
  speedUp.SetBold(true);
  controller.speedUpAnim = &Hidden(speedUp.object());
}

// The heading, price and progress towards the next candy or factory, with the change buttons.
void BuildProgressPanel(SceneObject& canvas, game::GameController& controller) {
  SceneObject& panel =
      MakeElement(canvas, "ProgressPanel", {kTop, {0.0f, -470.0f}, {900.0f, 170.0f}});
  controller.candyProgressBar = &panel;
  MakeImage(panel, "Back", {kCentre, {0.0f, 0.0f}, {900.0f, 170.0f}}, kCream).SetSprite("rounded");
  controller.nextCandyText =
      &MakeLabel(panel, "NextCandyText", {kTop, {-150.0f, -35.0f}, {560.0f, 56.0f}}, "Next candy",
                 40.0f, kInk);
  controller.candyNeedText = &MakeLabel(
      panel, "CandyNeedText", {kTop, {-150.0f, -90.0f}, {560.0f, 56.0f}}, "", 44.0f, kInk);
  controller.candyNeedSlider = &MakeSlider(
      panel, "CandyNeedSlider", {kBottom, {-150.0f, 28.0f}, {560.0f, 26.0f}}, kBarTrack, kMint);
  engine::Button& changeCandy = MakeButton(
      panel, "ChangeCandyButton", {kCentre, {300.0f, 0.0f}, {240.0f, 120.0f}}, kMint, "Unlock");
  controller.changeCandyButton = &Hidden(changeCandy.object());
  engine::Button& changeMap = MakeButton(
      panel, "ChangeMapButton", {kCentre, {300.0f, 0.0f}, {240.0f, 120.0f}}, kLemon, "Open");
  controller.changeMapButton = &Hidden(changeMap.object());
  controller.candyArrow =
      &MakeHintArrow(panel, "CandyArrow", {kCentre, {300.0f, 110.0f}, {90.0f, 90.0f}});
  controller.factoryArrow =
      &MakeHintArrow(panel, "FactoryArrow", {kCentre, {300.0f, 110.0f}, {90.0f, 90.0f}});
}

// The menu along the bottom, above the strip that the advertising banner takes.
constexpr float kBannerStrip = 130.0f;

void BuildBottomMenu(SceneObject& canvas, game::GameController& controller) {
  SceneObject& menu =
      MakeElement(canvas, "BottomMenu", {kBottom, {0.0f, kBannerStrip + 90.0f}, {1080.0f, 180.0f}});
  MakeImage(menu, "Back", {kCentre, {0.0f, 0.0f}, {1080.0f, 180.0f}}, kCream);
  controller.candiesButton =
      &MakeButton(menu, "CandiesButton", {kCentre, {-340.0f, 0.0f}, {320.0f, 140.0f}}, kPink,
                  "Candies")
           .object();
  controller.upgradesButton =
      &MakeButton(menu, "UpgradesButton", {kCentre, {0.0f, 0.0f}, {320.0f, 140.0f}}, kSky,
                  "Upgrades")
           .object();
  controller.factoriesButton =
      &MakeButton(menu, "FactoriesButton", {kCentre, {340.0f, 0.0f}, {320.0f, 140.0f}}, kGrape,
                  "Factories")
           .object();
  engine::Button& combine =
      MakeButton(menu, "CombineUpgradeButton", {kCentre, {-170.0f, 0.0f}, {660.0f, 140.0f}}, kLemon,
                 "Upgrade");
  controller.combineUpgradeButton = &Hidden(combine.object());
  controller.upgradeArrow =
      &MakeHintArrow(menu, "UpgradeArrow", {kCentre, {0.0f, 150.0f}, {90.0f, 90.0f}});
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
  auto hiddenButton = [&](const char* name, Place place, Color color, const char* caption) {
    return &Hidden(MakeButton(canvas, name, place, color, caption).object());
  };
  auto hiddenLabel = [&](const char* name, Place place, const char* text) {
    return &Hidden(MakeLabel(canvas, name, place, text, 40.0f, kInk).object());
  };
  controller.autoSellButton = hiddenButton(
      "AutoSellButton", {kTopRight, {-150.0f, -560.0f}, {240.0f, 110.0f}}, kLemon, "Auto sell");
  controller.autoSellActiveText = hiddenLabel(
      "AutoSellActiveText", {kTopRight, {-150.0f, -560.0f}, {240.0f, 60.0f}}, "Auto sell on");
  controller.autoTapActiveObj =
      hiddenLabel("AutoTapActive", {kTopLeft, {150.0f, -560.0f}, {240.0f, 60.0f}}, "Auto tap on");
  // Between the upgrade row and the front row of slots, left of the sell button.
  controller.fullMergeObj = hiddenButton(
      "FullMerge", {kBottom, {-250.0f, 640.0f}, {420.0f, 110.0f}}, kGrape, "Merge all");
  engine::Ref<game::GameController> merger(&controller);
  controller.fullMergeObj->GetComponent<engine::Button>()->onClick.AddListener(
      [merger] {
        if (game::GameController* owner = merger.get()) owner->FullMerge();
      },
      merger);
  controller.keepItObj =
      hiddenButton("KeepIt", {kCentre, {0.0f, -200.0f}, {460.0f, 130.0f}}, kMint, "Keep it!");
  controller.fillTruckButton = hiddenButton(
      "FillTruckButton", {kBottom, {300.0f, 560.0f}, {320.0f, 120.0f}}, kSky, "Load truck");
  controller.newTaskObj = hiddenLabel("NewTask", {kTopLeft, {80.0f, -250.0f}, {60.0f, 60.0f}}, "!");
  controller.taskCompletedObj =
      hiddenLabel("TaskCompleted", {kTopLeft, {80.0f, -250.0f}, {60.0f, 60.0f}}, "\u2713");
  engine::Image& black =
      MakeImage(canvas, "BlackCandies", {kCentre, {0.0f, 0.0f}, kCanvasSize}, kDim);
  controller.blackCandies = &Hidden(black.object());
}

// The settings panel's language list; the panel opens from the settings button.
void BuildLanguageChooser(SceneObject& canvas) {
  SceneObject& settings =
      Hidden(MakeElement(canvas, "SettingsPanel", {kCentre, {0.0f, 0.0f}, {900.0f, 900.0f}}));
  MakeImage(settings, "Back", {kCentre, {0.0f, 0.0f}, {900.0f, 900.0f}}, kWhite)
      .SetSprite("rounded");
  SceneObject& language =
      MakeElement(settings, "LanguageDropdown", {kCentre, {0.0f, 200.0f}, {600.0f, 100.0f}});
  auto& chooser = language.AddComponent<game::ChooseLanguage>();
  chooser.dropdown = &language.AddComponent<engine::Dropdown>();
}

}  // namespace

engine::SceneObject& BuildInterfaceArea(engine::Scene& scene, game::GameController& controller) {
  SceneObject& canvas = MakeCanvas(scene, "Interface", 0);
  BuildTopBar(canvas, controller);
  BuildBars(canvas, controller);
  BuildProgressPanel(canvas, controller);
  BuildBottomMenu(canvas, controller);
  BuildFloorHints(canvas, controller);
  BuildOfferObjects(canvas, controller);
  BuildLanguageChooser(canvas);
  return canvas;
}

}  // namespace content
