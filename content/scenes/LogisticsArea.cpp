/*
 * Builds the panning controls and the platinum popup, and calls the truck and windrose builders to
 * complete the floor beside the line. The arrows and the camera controller exist as soon as
 * BuildLogisticsArea returns, while the popup is only stored on the game controller as a template
 * whose lambda builds its contents on a root object. Button listeners hold an engine::Ref to their
 * component and test it on each call, so a click that finds the component gone does nothing.
 */
#include "content/scenes/LogisticsArea.h"

#include "content/scenes/LogisticsLooks.h"
#include "content/scenes/Widgets.h"
#include "engine/ui/Button.h"
#include "game/floor/CameraController.h"
#include "game/logistics/PlatinumBoxItem.h"

namespace content {
namespace {

using engine::SceneObject;
using namespace logistics_looks;

// The arrows sit narrow at the screen's edges, level with the spinner slots, clear of the box
// queue above them and of the buttons below.
constexpr Place kLeftArrowPlace{kLeft, {45.0f, -120.0f}, {80.0f, 120.0f}};
constexpr Place kRightArrowPlace{kRight, {-45.0f, -120.0f}, {80.0f, 120.0f}};

// The platinum popup: its offer, the time left, and the plain and the video button side by side.
constexpr engine::Vec2 kPopupSize{860.0f, 720.0f};
// Both buttons are 340 wide with centres 400 apart, which leaves a gap of 60 and a total width of
// 740 inside the 860 wide popup. Widening either one has to stay within those margins.
constexpr Place kPlainPlace{kBottom, {-200.0f, 120.0f}, {340.0f, 180.0f}};
constexpr Place kVideoPlace{kBottom, {200.0f, 120.0f}, {340.0f, 180.0f}};

SceneObject& MakeArrow(SceneObject& canvas, const std::string& name, const Place& place,
                       const char* glyph) {
  engine::Button& arrow = MakeButton(canvas, name, place, kBadge, "", 60.0f);
  // The glyph goes straight into the button's own label. The result is used without a null check,
  // so MakeButton must have given the button a Text child.
  arrow.object().GetComponentInChildren<engine::Text>(true)->SetText(glyph);
  return arrow.object();
}

void BuildCameraController(engine::Scene& scene, SceneObject& canvas, SceneObject& upgradesPanel) {
  auto& pan = scene.CreateObject("CameraController").AddComponent<game::CameraController>();
  SceneObject& left = MakeArrow(canvas, "LeftArrow", kLeftArrowPlace, "\u25C0");
  SceneObject& right = MakeArrow(canvas, "RightArrow", kRightArrowPlace, "\u25B6");
  pan.leftArrow = &left;
  pan.rightArrow = &right;
  pan.upgrades = &upgradesPanel;
  engine::Ref<game::CameraController> owner(pan);
  // Wires press and release as a pair, so each arrow hands the controller both the start and the
  // end of a hold. The member pointers let one lambda serve both directions.
  auto bind = [owner](engine::Button& button, void (game::CameraController::*down)(),
                      void (game::CameraController::*up)()) {
    button.onPointerDown.AddListener(
        [owner, down] {
          if (game::CameraController* camera = owner.get()) (camera->*down)();
        },
        owner);
    button.onPointerUp.AddListener(
        [owner, up] {
          if (game::CameraController* camera = owner.get()) (camera->*up)();
        },
        owner);
  };
  bind(*left.GetComponent<engine::Button>(), &game::CameraController::LeftMoveDown,
       &game::CameraController::LeftMoveUp);
  bind(*right.GetComponent<engine::Button>(), &game::CameraController::RightMoveDown,
       &game::CameraController::RightMoveUp);
}

}  // namespace

void BuildPlatBoxPopup(game::GameController& controller) {
  // The lambda captures nothing, so it can run after this function has returned; all it needs
  // comes from the root it is given and from constants.
  controller.platBoxPrefab = engine::Template("PlatBoxPopup", [](SceneObject& root) {
    auto& popup = root.AddComponent<game::PlatinumBoxItem>();
    PanelFrame frame =
        MakePopupFrame(root, "Frame", kPopupSize, "Popup.PlatinumTitle", theme::kPlatinum);
    SceneObject& body = *frame.body;
    MakeText(body, "Offer", {kTop, {0.0f, -70.0f}, {760.0f, 110.0f}}, "Popup.PlatinumOffer",
             theme::kBodyText, kInk);
    popup.slider = &MakeSlider(body, "TimeLeft", {kTop, {0.0f, -165.0f}, {700.0f, 30.0f}},
                               kTrack, theme::kPlatinum);
    popup.slider->SetValue(1.0f);

    engine::Button& plain = MakeButton(body, "PlatBoxSellButton", kPlainPlace, theme::kMint,
                                       "Buttons.Sell");
    // Lifts the caption to 35 above the centre to make room for the award at 40 below it; at 60
    // high, the award covers -70 to -10. The lookup runs before the award label is added, while
    // the caption is the only text this code has put on the button.
    plain.object().GetComponentInChildren<engine::Text>(true)->object().transform().SetLocalPosition(
        {0.0f, 35.0f, 0.0f});
    popup.awardText = &MakeLabel(plain.object(), "Award", {kCentre, {0.0f, -40.0f}, {300.0f, 60.0f}},
                                 "", theme::kBodyText, kInk);
    engine::Button& bonus = MakeButton(body, "PlatBoxVideoButton", kVideoPlace, theme::kLemon, "");
    popup.bonusButton = &bonus.object();
    MakeLabel(bonus.object(), "Times", {kCentre, {0.0f, 35.0f}, {300.0f, 60.0f}}, "x5",
              theme::kButtonText, kInk)
        .SetBold(true);
    // Sits 30 right of the centre, leaving the button's left end to the video icon.
    popup.bonusButtonText = &MakeLabel(bonus.object(), "Amount",
                                       {kCentre, {30.0f, -40.0f}, {250.0f, 60.0f}}, "",
                                       theme::kBodyText, kInk);
    popup.adImg = &MakeImage(bonus.object(), "VideoIcon",
                             {kCentre, {-115.0f, -40.0f}, {56.0f, 56.0f}}, kInk);
    // A play mark while a video is offered, a plain dot while none is.
    popup.video = "triangle";
    popup.noAd = "circle";

    engine::Ref<game::PlatinumBoxItem> owner(popup);
    // One handler serves both the sell button and the frame's close button, so the two ways out
    // cannot drift apart.
    auto sellPlain = [owner] {
      if (game::PlatinumBoxItem* item = owner.get()) item->Click();
    };
    // Closing the popup takes the plain value.
    plain.onClick.AddListener(sellPlain, owner);
    frame.close->onClick.AddListener(sellPlain, owner);
    bonus.onClick.AddListener(
        [owner] {
          if (game::PlatinumBoxItem* item = owner.get()) item->ClickBonus();
        },
        owner);
  });
}

// Only the camera controller needs the upgrades panel. The popup step takes no canvas because it
// places nothing in the scene.
void BuildLogisticsArea(engine::Scene& scene, game::GameController& controller, SceneObject& canvas,
                        SceneObject& upgradesPanel) {
  BuildCameraController(scene, canvas, upgradesPanel);
  BuildTruckSide(scene, controller, canvas);
  BuildWindrose(scene, controller, canvas);
  BuildPlatBoxPopup(controller);
}

}  // namespace content
