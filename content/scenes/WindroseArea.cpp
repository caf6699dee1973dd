// The windrose view, left of the line: the machine with its locked and working models, the
// cable to the line, the wind effects, its displays and its buttons.

#include "content/scenes/LogisticsArea.h"
#include "content/scenes/LogisticsLooks.h"
#include "content/scenes/Widgets.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/logistics/Propeller.h"
#include "game/logistics/UnlockWindroseButton.h"
#include "game/logistics/WindrosePlacer.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;
using namespace logistics_looks;

// The machine stands in the middle of the windrose view (camera x -11), beside the line's left
// end, which its cable reaches, low enough that the progress panel leaves its blades clear.
constexpr Vec3 kWindrosePlace{-11.0f, -0.8f, 0.0f};
// Local to the machine. The working tower is centred at y 0.6 and is 4.2 tall, so its top is at
// 2.7 and the hub sits just below it.
constexpr Vec3 kHubPlace{0.0f, 2.6f, -0.2f};
// From the hub to a blade's centre: with a length of 1.9, the blade runs from 0.1 to 2.0 along its
// arm.
constexpr float kBladeReach = 1.05f;
constexpr Vec2 kBladeSize{1.9f, 0.42f};
// The propeller turns about its own y axis, which this turn points at the camera.
constexpr Vec3 kFacingTheCamera{-90.0f, 0.0f, 0.0f};
// Local to the machine, level with the tower's base. A length of 3.6 about x 1.9 runs from 0.1 to
// 3.7, which is world x -10.9 to -7.3.
constexpr Vec3 kCableCentre{1.9f, -1.55f, 0.4f};
constexpr Vec2 kCableSize{3.6f, 0.14f};
// Over the line's belt, where the wind blows the candy along.
constexpr Vec3 kWindLinesPlace{6.5f, 3.6f, -0.5f};
// Beside the tower, clear of the progress panel above and the buttons below.
constexpr Vec3 kActiveBadgePlace{-2.4f, 0.6f, -1.0f};
constexpr Vec2 kBadgeSize{3.0f, 1.0f};
constexpr float kActiveBarLength = 2.4f;

// Where the upgrade row stands on the line's view (it is away here), left of the sell button.
constexpr Place kUnlockPlace{kBottom, {-150.0f, 640.0f}, {520.0f, 190.0f}};
constexpr Place kGaugePlace{kBottom, {-150.0f, 860.0f}, {620.0f, 150.0f}};
// Same anchor and offset as the gauge, so the two would cover each other if shown together; both
// are built hidden.
constexpr Place kActivatePlace{kBottom, {-150.0f, 860.0f}, {420.0f, 130.0f}};
constexpr Place kWindroseSlidePlace{kLeft, {260.0f, -120.0f}, {420.0f, 140.0f}};

// This model and the locked one stand on the same spot and both are left shown here, so the choice
// between them has to be made through the placer's wrModel and wrPassiveModel.
void BuildWorkingModel(SceneObject& machine, game::WindrosePlacer& windrose) {
  SceneObject& model = machine.AddChild("WorkingModel");
  Shape(model, "Tower", {0.0f, 0.6f, 0.3f}, ShapeKind::RoundedBox, {0.55f, 4.2f}, kTowerWhite, 0.25f);
  Shape(model, "Base", {0.0f, -1.55f, 0.25f}, ShapeKind::RoundedBox, {1.8f, 0.5f}, kTowerShade, 0.2f);
  SceneObject& hub = model.AddChild("Propeller");
  hub.transform().SetLocalPosition(kHubPlace);
  hub.transform().SetLocalEulerAngles(kFacingTheCamera);
  auto& propeller = hub.AddComponent<game::Propeller>();
  for (int blade = 0; blade < 4; ++blade) {
    SceneObject& arm = hub.AddChild("Arm" + std::to_string(blade));
    // The arms stand at 0, 90, 180 and 270 degrees about the propeller's own axis, so one blade
    // offset along each arm's x makes a cross.
    arm.transform().SetLocalEulerAngles({0.0f, 90.0f * static_cast<float>(blade), 0.0f});
    Shape(arm, "Blade", {kBladeReach, 0.0f, 0.0f}, ShapeKind::Capsule, kBladeSize, kBlade);
  }
  Shape(hub, "Hub", {0.0f, -0.05f, 0.0f}, ShapeKind::Circle, {0.6f, 0.6f}, kTowerShade);
  windrose.wrModel = &model;
  windrose.propeller = &propeller;
}

void BuildPassiveModel(SceneObject& machine, game::WindrosePlacer& windrose) {
  SceneObject& model = machine.AddChild("LockedModel");
  Shape(model, "Tower", {0.0f, 0.4f, 0.3f}, ShapeKind::RoundedBox, {0.45f, 3.6f}, kTowerShade, 0.2f);
  Shape(model, "Base", {0.0f, -1.55f, 0.25f}, ShapeKind::RoundedBox, {1.6f, 0.45f}, kTowerShade,
        0.2f);
  // Centred on the top of this shorter tower: 0.4 + 3.6 / 2 = 2.2.
  Shape(model, "FoldedBlades", {0.0f, 2.2f, 0.2f}, ShapeKind::Capsule, {0.4f, 1.8f}, kBladePassive);
  Shape(model, "Lock", {0.0f, 0.3f, 0.1f}, ShapeKind::Circle, {0.8f, 0.8f}, kInk);
  windrose.wrPassiveModel = &model;
}

void BuildEffects(SceneObject& machine, game::WindrosePlacer& windrose) {
  SceneObject& wind = machine.AddChild("Wind");
  for (int gust = 0; gust < 3; ++gust) {
    float y = 1.6f + 0.9f * static_cast<float>(gust);
    Shape(wind, "Gust", {2.0f + 0.3f * static_cast<float>(gust), y, -0.6f}, ShapeKind::Capsule,
          {1.8f, 0.16f}, kWind);
  }
  windrose.windObj = &wind;
  SceneObject& lines = machine.AddChild("WindLines");
  // The lines are a child of the machine, so moving the machine also moves them off the belt. At
  // present they start at world x -11 + 6.5 = -4.5.
  lines.transform().SetLocalPosition(kWindLinesPlace);
  for (int line = 0; line < 3; ++line) {
    Shape(lines, "Line", {0.9f * static_cast<float>(line), 0.45f * static_cast<float>(line), 0.0f},
          ShapeKind::Capsule, {2.6f, 0.12f}, kWind);
  }
  windrose.wildLineObj = &lines;
  windrose.cable =
      &Shape(machine, "Cable", kCableCentre, ShapeKind::RoundedBox, kCableSize, kCable, 0.06f);
}

void BuildDisplays(SceneObject& machine, game::WindrosePlacer& windrose) {
  SceneObject& active = Hidden(machine.AddChild("ActiveDisplay"));
  active.transform().SetLocalPosition(kActiveBadgePlace);
  Shape(active, "Badge", {0.0f, 0.0f, 0.1f}, ShapeKind::RoundedBox, kBadgeSize, kBadge, 0.45f);
  Shape(active, "Track", {0.0f, 0.0f, 0.05f}, ShapeKind::RoundedBox, {kActiveBarLength, 0.3f},
        kTrack, 0.15f);
  // The bar object is the pivot of the fill. It sits at the track's left end, x -1.2, and the fill
  // is centred 1.2 to its right, so scaling the bar in x keeps the left end still. At 0.25 the
  // fill spans -1.2 to -0.6.
  SceneObject& bar = active.AddChild("Bar");
  Shape(bar, "Fill", {kActiveBarLength * 0.5f, 0.0f, 0.0f}, ShapeKind::RoundedBox,
        {kActiveBarLength, 0.3f}, theme::kSky, 0.15f);
  bar.transform().SetLocalPosition({-kActiveBarLength * 0.5f, 0.0f, 0.0f});
  // The remaining wind shows as a bar that shortens towards its left end.
  auto& left = active.AddComponent<engine::Slider>();
  // Held weakly, so a value change after the bar is gone does nothing. The value is used directly
  // as the x scale, so the slider has to run from 0 to 1 for the fill to match the track.
  engine::Ref<SceneObject> barRef(bar);
  left.onValueChanged.AddListener([barRef](float value) {
    if (SceneObject* shown = barRef.get()) shown->transform().SetLocalScale({value, 1.0f, 1.0f});
  });
  windrose.wrActive = &active;
  windrose.WrActiveSlider = &left;

  SceneObject& ready = Hidden(machine.AddChild("ReadyDisplay"));
  ready.transform().SetLocalPosition(kActiveBadgePlace);
  Shape(ready, "Badge", {0.0f, 0.0f, 0.1f}, ShapeKind::RoundedBox, kBadgeSize, kBadge, 0.45f);
  windrose.incomeText = &WorldLabel(ready, "Boost", {}, 0.5f, kMoney);
  windrose.wrReady = &ready;
}

template <class Action>
void OnClick(engine::Button& button, game::WindrosePlacer& windrose, Action action) {
  // The click looks the placer up again through this weak reference, so a button on the canvas
  // that outlives the machine does not call into a destroyed placer.
  engine::Ref<game::WindrosePlacer> owner(windrose);
  button.onClick.AddListener(
      [owner, action] {
        if (game::WindrosePlacer* target = owner.get()) action(*target);
      },
      owner);
}

// Builds a hidden button with a caption above a price. Both price buttons use the same place and
// the same BuyWindrose call, so the click does not tell the placer which of them was pressed.
SceneObject& PriceButton(SceneObject& canvas, const std::string& name, const std::string& key,
                         Color color, game::WindrosePlacer& windrose) {
  engine::Button& button = MakeButton(canvas, name, kUnlockPlace, color, key, 44.0f);
  // Fetch the caption before the price label is added, while it is the only Text below the button.
  // It moves up by 40 to make room for the price at -45.
  button.object().GetComponentInChildren<engine::Text>(true)->object().transform().SetLocalPosition(
      {0.0f, 40.0f, 0.0f});
  auto& price = button.object().AddComponent<game::UnlockWindroseButton>();
  price.count = &MakeLabel(button.object(), "Price", {kCentre, {0.0f, -45.0f}, {460.0f, 60.0f}}, "",
                           44.0f, kInk);
  price.button = &button;
  OnClick(button, windrose, [](game::WindrosePlacer& target) { target.BuyWindrose(); });
  return Hidden(button.object());
}

// These controls hang on the canvas, not under the machine, so the placer reaches them only
// through the fields set here. Each one starts hidden.
void BuildControls(SceneObject& canvas, game::WindrosePlacer& windrose) {
  windrose.unlockButton = &PriceButton(canvas, "UnlockWindrose", "Windrose.Unlock", theme::kLemon, windrose);
  SceneObject& buy = PriceButton(canvas, "LevelUpWindrose", "Windrose.LevelUp", theme::kMint, windrose);
  windrose.buyButton = &buy;
  // Anchored to the button's top edge and raised by 40. As a child of the button it shows and
  // hides with it.
  windrose.incomeTextUpgrade = &MakeLabel(buy, "NextBoost", {{0.5f, 1.0f}, {0.0f, 40.0f}, {520.0f, 60.0f}},
                                          "", 40.0f, kMoney);

  SceneObject& gauge = Hidden(MakeElement(canvas, "ChargingGauge", kGaugePlace));
  MakePanel(gauge, "Back", {kCentre, {}, kGaugePlace.size});
  // Shifted left by 90 to clear the instant charge button: about the gauge's centre the slider
  // spans -270 to 90, and the button starts at 105.
  windrose.chargingSliderSlide = &MakeSlider(gauge, "Charge", {kCentre, {-90.0f, 20.0f}, {360.0f, 34.0f}},
                                             kTrack, theme::kSky);
  windrose.chargingText =
      &MakeLabel(gauge, "Percent", {kCentre, {-90.0f, -35.0f}, {300.0f, 60.0f}}, "", 40.0f, kInk);
  engine::Button& charge = MakeButton(gauge, "InstantCharge", {kRight, {-110.0f, 0.0f}, {190.0f, 120.0f}},
                                           theme::kLemon, "Windrose.InstantCharge", 32.0f);
  OnClick(charge, windrose, [](game::WindrosePlacer& target) { target.Click(); });
  // Hidden separately from the gauge, so showing the gauge alone does not bring this button up.
  windrose.instantChargeButton = &Hidden(charge.object());
  windrose.chargingSlider = &gauge;

  engine::Button& activate = MakeButton(canvas, "ActivateWindrose", kActivatePlace, theme::kSky,
                                             "Windrose.Activate", 48.0f);
  OnClick(activate, windrose, [](game::WindrosePlacer& target) { target.SetActivate(); });
  windrose.activateButton = &Hidden(activate.object());

  SceneObject& hint = Hidden(MakeElement(canvas, "WindroseSlide", kWindroseSlidePlace));
  MakePanel(hint, "Back", {kCentre, {}, kWindroseSlidePlace.size});
  // A label, not a text, because the arrow is a symbol to show as it is and has no string-table
  // key.
  MakeLabel(hint, "Arrow", {kLeft, {40.0f, 0.0f}, {60.0f, 80.0f}}, "\u25C0", 50.0f, kInk);
  MakeText(hint, "Text", {kCentre, {30.0f, 0.0f}, {330.0f, 120.0f}}, "Windrose.Slide", 36.0f,
                 kInk);
  windrose.windroseSlide = &hint;
}

}  // namespace

// The placer is added first because each builder stores what it makes in the placer's fields. No
// builder reads what another stored, so their order carries no data.
void BuildWindrose(engine::Scene& scene, game::GameController& /*controller*/, SceneObject& canvas) {
  SceneObject& machine = scene.CreateObject("Windrose");
  machine.transform().SetPosition(kWindrosePlace);
  auto& windrose = machine.AddComponent<game::WindrosePlacer>();
  BuildWorkingModel(machine, windrose);
  BuildPassiveModel(machine, windrose);
  BuildEffects(machine, windrose);
  BuildDisplays(machine, windrose);
  BuildControls(canvas, windrose);
}

}  // namespace content
