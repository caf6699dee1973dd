/*
 * Builds the four upgrade buttons from one table and reports their places for the bottom menu.
 * Each button gets a game::UpgradeObject that points back at the button and its two texts, and a
 * click is passed to that component. The table feeds both public functions, so moving a button
 * there also moves its reported place.
 */
#include "content/scenes/UpgradeArea.h"

#include <array>
#include <string>

#include "content/scenes/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UpgradeObject.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using game::UpgradeType;

// One row just above the bottom menu; the spinner and merge hint arrows point at the first two.
constexpr float kRowHeight = 430.0f;
// Buttons stand 270 apart, so this width leaves 20 units between them.
constexpr Vec2 kButtonSize{250.0f, 170.0f};
// The name sits in the upper part of a button, the price in the lower part.
constexpr Place kNamePlace{kCentre, {0.0f, 38.0f}, {226.0f, 64.0f}};
// Spans y from -71 to -1 while the name spans 6 to 70, so the two never overlap.
constexpr Place kPricePlace{kCentre, {0.0f, -36.0f}, {226.0f, 70.0f}};
constexpr float kNameSize = 34.0f;
constexpr float kPriceSize = 46.0f;

struct UpgradeButton {
  UpgradeType type;
  const char* name;
  float x;
  Color color;
};

// The order matters: BuildUpgradeArea fills add, merge, capacity and income by index, and
// BottomPanelPositions uses index 2 again.
constexpr std::array<UpgradeButton, 4> kButtons{{
    {UpgradeType::AddSpinner, "AddSpinnerButton", -405.0f, theme::kPink},
    {UpgradeType::MergeSpinner, "MergeSpinnerButton", -135.0f, theme::kGrape},
    {UpgradeType::AddCapacity, "AddCapacityButton", 135.0f, theme::kSky},
    {UpgradeType::Income, "IncomeButton", 405.0f, theme::kMint},
}};

engine::SceneObject& BuildUpgradeButton(engine::SceneObject& canvas, const UpgradeButton& layout) {
  // The empty caption key keeps LocalizedText off the caption, which then serves as the upgrade's
  // name.
  engine::Button& button =
      MakeButton(canvas, layout.name, {kBottom, {layout.x, kRowHeight}, kButtonSize}, layout.color,
                 "", kNameSize);
  engine::SceneObject& face = button.object();
  face.SetTag(std::string(game::UpgradeObject::kTag));
  auto& view = face.AddComponent<game::UpgradeObject>();
  view.type = layout.type;
  view.upgradeButton = &button;
  // Must run before the price label is added, while the caption is the only text under the button.
  engine::Text* name = face.GetComponentInChildren<engine::Text>(true);
  if (auto* place = name->object().GetComponent<engine::RectTransform>()) {
    place->SetAnchoredPosition(kNamePlace.position);
    place->SetSizeDelta(kNamePlace.size);
  }
  view.upgradeName = name;
  engine::Text& price = MakeLabel(face, "Price", kPricePlace, "", kPriceSize, theme::kInk);
  price.SetBold(true);
  view.currencyText = &price;
  engine::Ref<game::UpgradeObject> clicked(view);
  button.onClick.AddListener(
      [clicked] {
        if (game::UpgradeObject* target = clicked.get()) target->Upgrade();
      },
      engine::Ref<engine::Component>(view));
  return face;
}

}  // namespace

UpgradeButtons BuildUpgradeArea(engine::SceneObject& canvas) {
  return {&BuildUpgradeButton(canvas, kButtons[0]), &BuildUpgradeButton(canvas, kButtons[1]),
          &BuildUpgradeButton(canvas, kButtons[2]), &BuildUpgradeButton(canvas, kButtons[3])};
}

std::vector<engine::Vec2> BottomPanelPositions() {
  std::vector<engine::Vec2> places;
  for (const UpgradeButton& layout : kButtons) places.push_back({layout.x, kRowHeight});
  // Repeats the third place, so the list's x values are -405, -135, 135, 405 and 135.
  places.push_back({kButtons[2].x, kRowHeight});
  return places;
}

}  // namespace content
