/*
 * Lays out the task rows, the countdown line and the two badges for the tasks button, and hands
 * their widgets to the game components that drive them. Each row carries a TaskItem with pointers
 * to its alternative views, of which only the in-progress one starts visible. The panel is
 * switched on while it is being filled and hidden again on return.
 */
#include "content/scenes/TasksPanel.h"

#include <string>

#include "content/Theme.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/Widgets.h"
#include "game/UI/TaskItem.h"
#include "game/UI/TaskManager.h"
#include "game/UI/TasksMenu.h"

namespace content {
namespace {

using engine::SceneObject;
using namespace theme;

// Three rows and the countdown under them: shorter than the full menu panels.
constexpr float kTasksPanelHeight = 1080.0f;

// One task row: the sentence with its bar and count, the claim button, or the claimed mark.
game::TaskItem& BuildTaskRow(SceneObject& body, int slot) {
  constexpr float kRowHeight = 200.0f;
  constexpr float kRowGap = 30.0f;
  // Rows step down by 230, the height plus the gap: slots 0, 1 and 2 land at -120, -350 and -580.
  // The panel height is fixed, so more tasks would need a taller panel.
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
  // The claim button is a child of the row, not of "Active", so it can be shown while the progress
  // view is hidden.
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
  // MakeBadge returns the text inside the badge. Hiding its parent takes the backing away together
  // with the text.
  engine::Text& reward =
      MakeBadge(row, "TaskReward", {kRight, {-130.0f, 60.0f}, {240.0f, 70.0f}}, "", kMoney);
  item.rewardObj = &Hidden(*reward.object().parent());
  return item;
}

}  // namespace

engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas) {
  MenuPanel panel = MakeMenuPanel(canvas, "TasksPanel", "Menu.Tasks", kOrange, kTasksPanelHeight);
  // Shown while its rows are built: the button helpers look for their shown captions.
  panel.root.SetActive(true);
  for (int slot = 0; slot < game::TaskManager::kTaskCount; ++slot) BuildTaskRow(panel.body, slot);
  MakeText(panel.body, "NextDrawText", {{0.5f, 0.0f}, {-120.0f, 70.0f}, {420.0f, 60.0f}},
           "Tasks.NextDraw", 38.0f, kInk);
  auto& menu = panel.root.AddComponent<game::TasksMenu>();
  menu.cooldownText = &MakeLabel(panel.body, "TasksCooldown",
                                 {{0.5f, 0.0f}, {200.0f, 70.0f}, {240.0f, 60.0f}}, "", 44.0f, kInk);
  menu.cooldownText->SetBold(true);
  // Undoes the earlier activation, so callers receive the root hidden.
  return Hidden(panel.root);
}

// Both badges share one corner, so showing the two at once would put the later-built check mark
// over the exclamation mark. The controller stores the badge itself, the text's parent.
void BuildTaskBadges(engine::SceneObject& tasksButton, game::GameController& controller) {
  const Place corner{kTopRight, {-14.0f, -14.0f}, {64.0f, 64.0f}};
  controller.newTaskObj =
      &Hidden(*MakeBadge(tasksButton, "NewTask", corner, "!", kWarn).object().parent());
  controller.taskCompletedObj =
      &Hidden(*MakeBadge(tasksButton, "TaskCompleted", corner, "\u2713", kMint).object().parent());
}

}  // namespace content
