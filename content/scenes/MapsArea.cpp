#include "content/scenes/MapsArea.h"

#include "content/Theme.h"
#include "content/scenes/FactoriesPanel.h"
#include "content/scenes/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/CombineUpgradeButton.h"
#include "game/UI/WorldRankItem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// The factories panel covers the whole interface, the line's buttons included.
constexpr int kPanelsSortOrder = 10;
constexpr Vec2 kTopRight{1.0f, 1.0f};
// The rank stands under the top bar's right end, clear of the balance.
constexpr Place kRankCaptionPlace{kTopRight, {-190.0f, -150.0f}, {320.0f, 40.0f}};
constexpr Place kRankPlace{kTopRight, {-190.0f, -188.0f}, {320.0f, 40.0f}};
constexpr float kRankCaptionSize = 28.0f;
constexpr float kRankSize = 30.0f;
// The combined button shows its name above the step's price.
constexpr Vec2 kCombineNameOffset{0.0f, 28.0f};
constexpr Place kCombineAmountPlace{kCentre, {0.0f, -30.0f}, {600.0f, 56.0f}};

engine::Button* ButtonOf(const engine::Ref<SceneObject>& object) {
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

void OpenWithClick(engine::Button* button, SceneObject& panel) {
  if (button == nullptr) return;
  engine::Ref<SceneObject> shown(&panel);
  button->onClick.AddListener(
      [shown] {
        if (SceneObject* target = shown.get()) target->SetActive(true);
      },
      engine::Ref<engine::Button>(button));
}

void BuildWorldRank(SceneObject& canvas) {
  MakeText(canvas, "WorldRankCaption", kRankCaptionPlace, "UI.WorldRank", kRankCaptionSize,
           theme::kInkOnDark);
  engine::Text& rank = MakeLabel(canvas, "WorldRank", kRankPlace, "", kRankSize, theme::kInkOnDark);
  rank.SetBold(true);
  rank.object().AddComponent<game::WorldRankItem>().worldRank = &rank;
}

void BuildCombineUpgradeView(game::GameController& controller) {
  engine::Button* button = ButtonOf(controller.combineUpgradeButton);
  if (button == nullptr) return;
  SceneObject& object = button->object();
  if (engine::Text* name = object.GetComponentInChildren<engine::Text>()) {
    name->object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(kCombineNameOffset);
  }
  auto& view = object.AddComponent<game::CombineUpgradeButton>();
  view.button = button;
  view.amountText = &MakeLabel(object, "Amount", kCombineAmountPlace, "", 40.0f, theme::kInk);
}

}  // namespace

void BuildMapsArea(engine::Scene& scene, SceneObject& canvas, game::GameController& controller) {
  BuildWorldRank(canvas);
  BuildCombineUpgradeView(controller);
  SceneObject& factories =
      BuildFactoriesPanel(MakeCanvas(scene, "FactoriesCanvas", kPanelsSortOrder));
  OpenWithClick(ButtonOf(controller.factoriesButton), factories);
  // The change-map button leads to the factories panel, where the next map is opened.
  OpenWithClick(ButtonOf(controller.changeMapButton), factories);
}

}  // namespace content
