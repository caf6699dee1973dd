/*
 * Adds the world rank display to the canvas and gives behaviour to buttons the game controller
 * already refers to. The combined upgrade button gets a price label, a view component and a click
 * handler, and two other buttons open the candy and factory menus. The controller's button
 * references must be set before BuildMapsArea runs, because a missing one is skipped silently.
 */
#include "content/scenes/MapsArea.h"

#include "content/Theme.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/CombineUpgradeButton.h"
#include "game/UI/UIManager.h"
#include "game/UI/WorldRankItem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
// The rank stands under the top bar's right end, clear of the balance.
constexpr Place kRankCaptionPlace{kTopRight, {-190.0f, -160.0f}, {320.0f, 36.0f}};
// The value shares the caption's column, 34 units lower, so the two places should be moved
// together.
constexpr Place kRankPlace{kTopRight, {-190.0f, -194.0f}, {320.0f, 38.0f}};
constexpr float kRankCaptionSize = 28.0f;
constexpr float kRankSize = 30.0f;
// The combined button shows its name above the step's price.
constexpr Vec2 kCombineNameOffset{0.0f, 28.0f};
constexpr Place kCombineAmountPlace{kCentre, {0.0f, -30.0f}, {600.0f, 56.0f}};

// Gives null both for an empty reference and for an object without a Button, so callers need just
// one check.
engine::Button* ButtonOf(const engine::Ref<SceneObject>& object) {
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

// A click on the progress panel's button opens a menu panel as its menu button would.
void OpenMenuWithClick(const engine::Ref<SceneObject>& object, game::UIManager& manager,
                       void (game::UIManager::*open)()) {
  engine::Button* button = ButtonOf(object);
  if (button == nullptr) return;
  // The click holds a reference rather than the manager itself, and does nothing once that
  // reference yields null.
  engine::Ref<game::UIManager> menus(&manager);
  OnClick(*button, [menus, open] {
    if (game::UIManager* target = menus.get()) (target->*open)();
  });
}

void BuildWorldRank(SceneObject& canvas) {
  MakeText(canvas, "WorldRankCaption", kRankCaptionPlace, "UI.WorldRank", kRankCaptionSize,
           theme::kInkOnDark);
  // Starts blank; the WorldRankItem added to the same object receives this label.
  engine::Text& rank = MakeLabel(canvas, "WorldRank", kRankPlace, "", kRankSize, theme::kInkOnDark);
  rank.SetBold(true);
  rank.object().AddComponent<game::WorldRankItem>().worldRank = &rank;
}

void BuildCombineUpgradeView(game::GameController& controller) {
  engine::Button* button = ButtonOf(controller.combineUpgradeButton);
  if (button == nullptr) return;
  SceneObject& object = button->object();
  // Looked up before the amount label is added below, so the text found is the button's existing
  // name. It moves to 28 above the centre and the amount goes 30 below, putting their centres 58
  // apart. A button without text still gets its price and click.
  if (engine::Text* name = object.GetComponentInChildren<engine::Text>()) {
    name->object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(kCombineNameOffset);
  }
  engine::Ref<game::GameController> owner(&controller);
  OnClick(*button, [owner] {
    if (game::GameController* target = owner.get()) target->CombineUpgradeClick();
  });
  auto& view = object.AddComponent<game::CombineUpgradeButton>();
  view.button = button;
  view.amountText = &MakeLabel(object, "Amount", kCombineAmountPlace, "", 40.0f, theme::kInk);
}

}  // namespace

void BuildMapsArea(SceneObject& canvas, game::GameController& controller,
                   game::UIManager& manager) {
  BuildWorldRank(canvas);
  BuildCombineUpgradeView(controller);
  OpenMenuWithClick(controller.changeCandyButton, manager, &game::UIManager::CandiesMenuClick);
  OpenMenuWithClick(controller.changeMapButton, manager, &game::UIManager::FactoriesMenuClick);
}

}  // namespace content
