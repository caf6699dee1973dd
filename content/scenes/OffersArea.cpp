#include "content/scenes/OffersArea.h"

#include <functional>
#include <string>

#include "content/Theme.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/Widgets.h"
#include "game/UI/TaskManager.h"
#include "game/core/ShowObject.h"
#include "game/floor/KeepItItem.h"
#include "game/logistics/AutoSellButton.h"
#include "game/logistics/AutoTapButton.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace theme;

// Offers sit in the two columns under the progress panel, clear of the floor's middle.
constexpr Vec2 kAutoTapPlace{170.0f, -700.0f};
constexpr Vec2 kAutoSellPlace{-170.0f, -700.0f};
constexpr Vec2 kOfferSize{280.0f, 120.0f};
// The radial timer of an offer is a ring filled over its stay, at the button's corner.
constexpr Vec2 kTimerSize{70.0f, 70.0f};

engine::Image& MakeTimer(SceneObject& parent) {
  engine::Image& timer =
      MakeImage(parent, "Timer", {kTopRight, {-10.0f, -10.0f}, kTimerSize}, kInkOnDark);
  timer.SetSprite("circle");
  timer.SetType(engine::Image::Type::Filled);
  timer.SetFillAmount(0.0f);
  return timer;
}

// Auto-tap: the holder counts always; the button area shows when the offer does.
void BuildAutoTapOffer(SceneObject& canvas) {
  SceneObject& holder = MakeElement(canvas, "AutoTapOffer", {kTopLeft, kAutoTapPlace, kOfferSize});
  auto& offer = holder.AddComponent<game::AutoTapButton>();
  engine::Button& button =
      MakeIconButton(holder, "AutoTapButton", {kCentre, {0.0f, 0.0f}, kOfferSize}, kPink, Icon::Tap,
                     "Buttons.AutoTap", 36.0f);
  OnClick(button, offer, &game::AutoTapButton::Click);
  offer.buttonArea = &button.object();
  offer.timerImg = &MakeTimer(button.object());
}

// Auto-sell: the coin button with its price, and the video option under it.
void BuildAutoSellOffer(SceneObject& canvas, game::GameController& controller) {
  // Hidden once built: the scene holds the offer hidden until its routine shows it.
  SceneObject& holder =
      MakeElement(canvas, "AutoSellButton", {kTopRight, kAutoSellPlace, kOfferSize});
  auto& offer = holder.AddComponent<game::AutoSellButton>();
  engine::Button& coins =
      MakeIconButton(holder, "AutoSellCoins", {kCentre, {0.0f, 0.0f}, kOfferSize}, kLemon,
                     Icon::Coin, "Buttons.AutoSell", 34.0f);
  OnClick(coins, offer, &game::AutoSellButton::AutoSellBuy);
  offer.button = &coins;
  offer.amountText = &MakeLabel(holder, "AutoSellPrice", {kBottom, {0.0f, -30.0f}, {280.0f, 50.0f}},
                                "", 34.0f, kInk);
  engine::Button& video =
      MakeIconButton(holder, "AutoSellFree", {kBottom, {0.0f, -120.0f}, {280.0f, 100.0f}}, kMint,
                     Icon::Star, "Buttons.Free", 34.0f);
  OnClick(video, offer, &game::AutoSellButton::ClickFreeAutoSell);
  offer.videoObj = &Hidden(video.object());
  offer.timerImg = &MakeTimer(video.object());
  controller.autoSellButton = &Hidden(holder);
}

// Keep-it: placed over the copy when it opens, with its countdown under the button.
void BuildKeepItOffer(SceneObject& canvas, game::GameController& controller) {
  SceneObject& holder =
      MakeElement(canvas, "KeepItOffer", {kCentre, {0.0f, 0.0f}, {300.0f, 150.0f}});
  auto& offer = holder.AddComponent<game::KeepItItem>();
  engine::Button& keep =
      MakeIconButton(holder, "KeepIt", {kCentre, {0.0f, 20.0f}, {300.0f, 100.0f}}, kMint,
                     Icon::Star, "Buttons.KeepIt", 36.0f);
  OnClick(keep, offer, &game::KeepItItem::Click);
  offer.slider =
      &MakeSlider(holder, "KeepItTimer", {kBottom, {0.0f, 10.0f}, {260.0f, 20.0f}}, kTrack, kMint);
  controller.keepItObj = &Hidden(holder);
}

}  // namespace

void BuildOffersArea(engine::SceneObject& canvas, game::GameController& controller) {
  canvas.AddComponent<game::TaskManager>();
  BuildAutoTapOffer(canvas);
  BuildAutoSellOffer(canvas, controller);
  BuildKeepItOffer(canvas, controller);
}

}  // namespace content
