#include "content/scenes/FactoriesPanel.h"

#include <string>

#include "content/scenes/Widgets.h"
#include "engine/ui/LocalizedText.h"
#include "game/UI/FactoryUIItem.h"
#include "game/core/Managers/GameController.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The panel's look, in one place.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kPanelSize{980.0f, 1780.0f};
// The panel stands between the top bar and the bottom menu.
constexpr Vec2 kPanelPosition{0.0f, 40.0f};
constexpr Color kDim{0.1f, 0.05f, 0.15f, 0.55f};
constexpr Color kPanelBack{1.0f, 0.97f, 0.92f, 0.98f};
constexpr Color kInk{0.18f, 0.12f, 0.22f, 1.0f};
constexpr Color kRowInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClose{1.0f, 0.55f, 0.7f, 1.0f};
constexpr float kTitleSize = 72.0f;
// Twelve rows of 112 with 14 between them fill the panel below its title.
constexpr Vec2 kRowSize{900.0f, 112.0f};
constexpr float kFirstRowTop = -190.0f;
constexpr float kRowPitch = 126.0f;
constexpr float kRowNameSize = 46.0f;
constexpr float kRowAmountSize = 42.0f;

void MakeRow(SceneObject& panel, int id) {
  float y = kFirstRowTop - kRowPitch * static_cast<float>(id - 1) - kRowSize.y * 0.5f;
  engine::Button& button =
      MakeButton(panel, "Factory" + std::to_string(id), {kTop, {0.0f, y}, kRowSize}, kRowInk, "");
  SceneObject& row = button.object();
  auto& item = row.AddComponent<game::FactoryUIItem>();
  item.id = id;
  item.button = &button;
  item.bg = row.GetComponent<engine::Image>();
  // The button's own caption stays empty; the row has a name on the left and an amount on the
  // right.
  float half = kRowSize.x * 0.5f;
  engine::Text& name =
      MakeLabel(row, "Name", {kCentre, {-half * 0.5f + 20.0f, 0.0f}, {half - 40.0f, 80.0f}}, "",
                kRowNameSize, kRowInk);
  name.SetBold(true);
  name.SetAlignment(engine::Text::HorizontalAlignment::Left,
                    engine::Text::VerticalAlignment::Middle);
  engine::Text& amount =
      MakeLabel(row, "Amount", {kCentre, {half * 0.5f - 20.0f, 0.0f}, {half - 40.0f, 80.0f}}, "",
                kRowAmountSize, kRowInk);
  amount.SetAlignment(engine::Text::HorizontalAlignment::Right,
                      engine::Text::VerticalAlignment::Middle);
  item.factoryName = &name;
  item.amountText = &amount;
  engine::Ref<game::FactoryUIItem> self(&item);
  button.onClick.AddListener(
      [self] {
        if (game::FactoryUIItem* target = self.get()) target->Open();
      },
      self);
}

}  // namespace

SceneObject& BuildFactoriesPanel(SceneObject& canvas) {
  SceneObject& root = MakeElement(canvas, "FactoriesPanel", {kCentre, {0.0f, 0.0f}, kCanvasSize});
  // The dimmed screen behind the panel catches the pointer, so the floor is not tapped through it.
  MakeImage(root, "Dim", {kCentre, {0.0f, 0.0f}, kCanvasSize}, kDim, true);
  SceneObject& panel = MakeElement(root, "Panel", {kCentre, kPanelPosition, kPanelSize});
  MakeImage(panel, "Back", {kCentre, {0.0f, 0.0f}, kPanelSize}, kPanelBack, true)
      .SetSprite("rounded");
  engine::Text& title = MakeLabel(panel, "Title", {kTop, {0.0f, -90.0f}, {700.0f, 100.0f}},
                                  "Factories", kTitleSize, kInk);
  title.SetBold(true);
  title.object().AddComponent<engine::LocalizedText>("Table", "Factories.Title");
  engine::Button& close =
      MakeButton(panel, "FactoriesClose", {kTopRight, {-80.0f, -80.0f}, {100.0f, 100.0f}}, kClose,
                 "\u2715", 52.0f);
  engine::Ref<SceneObject> shown(&root);
  close.onClick.AddListener(
      [shown] {
        if (SceneObject* target = shown.get()) target->SetActive(false);
      },
      engine::Ref<engine::Button>(&close));
  for (int id = 1; id <= game::GameController::kMapCount; ++id) MakeRow(panel, id);
  root.SetActive(false);
  return root;
}

}  // namespace content
