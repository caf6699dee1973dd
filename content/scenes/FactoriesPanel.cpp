#include "content/scenes/FactoriesPanel.h"

#include <string>

#include "content/Theme.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/Widgets.h"
#include "game/UI/FactoryUIItem.h"
#include "game/core/Managers/GameController.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr int kRows = game::GameController::kMapCount;
// The panel is a full-height menu panel; its twelve rows fill its body.
constexpr float kBodyHeight =
    menu_layout::kFullPanelHeight - menu_layout::kTitleBand - 2.0f * theme::kGap;
constexpr float kRowPitch = kBodyHeight / kRows;
constexpr float kRowHeight = kRowPitch - 14.0f;
constexpr float kRowWidth = menu_layout::kPanelWidth - 2.0f * theme::kGap - 40.0f;
constexpr float kRowNameSize = 44.0f;
constexpr float kRowAmountSize = 40.0f;

// A row: the face the row's state colours, the map's name on the left, its income or price on
// the right, and the click that switches to or opens the map.
void MakeFactoryRow(SceneObject& body, int id) {
  float y = -kRowPitch * (static_cast<float>(id) - 0.5f);
  engine::Button& button =
      MakeButton(body, "Factory" + std::to_string(id), {kTop, {0.0f, y}, {kRowWidth, kRowHeight}},
                 theme::kPanel, "");
  SceneObject& row = button.object();
  auto& item = row.AddComponent<game::FactoryUIItem>();
  item.id = id;
  item.button = &button;
  item.bg = row.GetComponent<engine::Image>();
  // The name takes three fifths of the row, so that the longest special name fits on one line.
  const float nameWidth = kRowWidth * 0.6f - 2.0f * theme::kGap;
  const float amountWidth = kRowWidth * 0.4f - 2.0f * theme::kGap;
  const float textHeight = kRowHeight - 12.0f;
  engine::Text& name = MakeLabel(
      row, "Name",
      {kCentre, {(nameWidth - kRowWidth) * 0.5f + theme::kGap, 0.0f}, {nameWidth, textHeight}}, "",
      kRowNameSize, theme::kInkOnDark);
  name.SetWrap(false);
  name.SetBold(true);
  name.SetAlignment(engine::Text::HorizontalAlignment::Left,
                    engine::Text::VerticalAlignment::Middle);
  engine::Text& amount = MakeLabel(
      row, "Amount",
      {kCentre, {(kRowWidth - amountWidth) * 0.5f - theme::kGap, 0.0f}, {amountWidth, textHeight}},
      "", kRowAmountSize, theme::kInkOnDark);
  amount.SetWrap(false);
  amount.SetAlignment(engine::Text::HorizontalAlignment::Right,
                      engine::Text::VerticalAlignment::Middle);
  item.factoryName = &name;
  item.amountText = &amount;
  engine::Ref<game::FactoryUIItem> self(&item);
  OnClick(button, [self] {
    if (game::FactoryUIItem* target = self.get()) target->Open();
  });
}

}  // namespace

SceneObject& BuildFactoriesPanel(SceneObject& canvas) {
  MenuPanel panel = MakeMenuPanel(canvas, "FactoriesPanel", "Menu.Factories", theme::kGrape);
  for (int id = 1; id <= kRows; ++id) MakeFactoryRow(panel.body, id);
  return panel.root;
}

}  // namespace content
