#include "content/scenes/OffersArea.h"

#include <functional>
#include <string>

#include "content/Theme.h"
#include "content/scenes/Widgets.h"
#include "game/UI/TaskItem.h"
#include "game/UI/TaskManager.h"
#include "game/UI/TasksMenu.h"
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
// The tasks button sits at the top bar's right end, where its badges light up.
constexpr Place kTasksButtonPlace{kTopRight, {-120.0f, -205.0f}, {200.0f, 80.0f}};
// The radial timer of an offer is a ring filled over its stay, at the button's corner.
constexpr Vec2 kTimerSize{70.0f, 70.0f};

template <class T>
void OnClick(engine::Button& button, T& owner, void (T::*action)()) {
  engine::Ref<T> target(&owner);
  button.onClick.AddListener(
      [target, action] {
        if (T* live = target.get()) (live->*action)();
      },
      target);
}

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

// One task row: the sentence with its bar and count, the claim button, or the claimed mark.
game::TaskItem& BuildTaskRow(SceneObject& body, int slot) {
  constexpr float kRowHeight = 200.0f;
  constexpr float kRowGap = 30.0f;
  const float y = -120.0f - static_cast<float>(slot) * (kRowHeight + kRowGap);
  engine::Image& strip = MakeRow(body, "TaskRow " + std::to_string(slot),
                                 {{0.5f, 1.0f}, {0.0f, y}, {820.0f, kRowHeight}}, kPanel);
  SceneObject& row = strip.object();
  auto& item = row.AddComponent<game::TaskItem>();
  item.taskID = slot;
  SceneObject& active = MakeElement(row, "Active", {kCentre, {0.0f, 0.0f}, {820.0f, kRowHeight}});
  item.taskText = &MakeLabel(active, "TaskText", {kTopLeft, {400.0f, -55.0f}, {740.0f, 60.0f}}, "",
                             40.0f, kInk);
  item.slider =
      &MakeSlider(active, "TaskBar", {kLeft, {330.0f, -40.0f}, {600.0f, 34.0f}}, kTrack, kMint);
  item.countText =
      &MakeLabel(active, "TaskCount", {kRight, {-90.0f, -40.0f}, {150.0f, 50.0f}}, "", 36.0f, kInk);
  engine::Button& claim =
      MakeIconButton(row, "TaskClaim", {kCentre, {0.0f, 0.0f}, {520.0f, 120.0f}}, kLemon,
                     Icon::Coin, "Tasks.Claim", 42.0f);
  OnClick(claim, item, &game::TaskItem::ClaimRewardShow);
  SceneObject& done = MakeElement(row, "Completed", {kCentre, {0.0f, 0.0f}, {820.0f, kRowHeight}});
  MakeIcon(done, "Check", {kLeft, {90.0f, 0.0f}, {90.0f, 90.0f}}, Icon::Check);
  MakeText(done, "Claimed", {kCentre, {40.0f, 0.0f}, {600.0f, 70.0f}}, "Tasks.Claimed", 44.0f,
           kMint);
  item.active = &active;
  item.claim = &Hidden(claim.object());
  item.completed = &Hidden(done);
  engine::Text& reward =
      MakeBadge(row, "TaskReward", {kRight, {-130.0f, 60.0f}, {240.0f, 70.0f}}, "", kMoney);
  item.rewardObj = &Hidden(*reward.object().parent());
  return item;
}

}  // namespace

engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas) {
  PanelFrame frame = MakeTitledPanel(
      canvas, "TasksPanel", {kCentre, {0.0f, 0.0f}, {900.0f, 1000.0f}}, "Tasks.Title", kGrape);
  SceneObject& body = *frame.body;
  for (int slot = 0; slot < game::TaskManager::kTaskCount; ++slot) BuildTaskRow(body, slot);
  MakeText(body, "NextDrawText", {{0.5f, 0.0f}, {-120.0f, 70.0f}, {420.0f, 60.0f}},
           "Tasks.NextDraw", 38.0f, kInk);
  auto& menu = frame.root->AddComponent<game::TasksMenu>();
  menu.cooldownText =
      &MakeLabel(body, "TasksCooldown", {{0.5f, 0.0f}, {200.0f, 70.0f}, {240.0f, 60.0f}},
                 "00:00:00", 44.0f, kInk);
  menu.cooldownText->SetBold(true);
  if (frame.close != nullptr) {
    engine::Ref<SceneObject> panel(frame.root);
    frame.close->onClick.AddListener([panel] { game::Show(panel, false); },
                                     engine::Ref<engine::Component>(frame.close));
  }
  return Hidden(*frame.root);
}

engine::Button& BuildOffersArea(engine::SceneObject& canvas, game::GameController& controller) {
  auto& tasks = canvas.AddComponent<game::TaskManager>();
  BuildAutoTapOffer(canvas);
  BuildAutoSellOffer(canvas, controller);
  BuildKeepItOffer(canvas, controller);
  engine::Button& open = MakeIconButton(canvas, "TasksButton", kTasksButtonPlace, kGrape,
                                        Icon::Star, "Buttons.Tasks", 32.0f);
  tasks.tasksEntry = &Hidden(open.object());
  return open;
}

void ConnectTasksButton(engine::Button& button, engine::SceneObject& panel,
                        game::GameController& controller) {
  // Until the bottom menu's task-or-challenge switch takes it over, this button opens the
  // panel, and opening it puts the badges out as that switch does.
  engine::Ref<SceneObject> shown(&panel);
  engine::Ref<game::GameController> owner(&controller);
  button.onClick.AddListener(
      [shown, owner] {
        SceneObject* tasks = shown.get();
        game::GameController* hub = owner.get();
        if (tasks == nullptr || hub == nullptr) return;
        tasks->SetActive(!tasks->activeSelf());
        game::Show(hub->taskCompletedObj, false);
        game::Show(hub->newTaskObj, false);
      },
      owner);
}

}  // namespace content
