/*
 * Builds two popup panels for candy slots and returns their roots: one holds the slot rows above a
 * grid of candy types by map, the other the slot rows alone. Each panel gets its own menu
 * component tied to the same production line. Widgets are created with placeholder text and hidden
 * progress bars, and their pointers are stored in game components, which the game logic can then
 * fill. A slot row stacks three alternative views in one place, and clicks go back to the menu
 * through checked references. The menu must exist before its rows and cells, because they register
 * with it or capture it.
 */
#include "content/scenes/CandiesPanels.h"

#include <string>
#include <vector>

#include "content/Theme.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/CandiesMenu.h"
#include "game/UI/CandiesUIAddSlotObject.h"
#include "game/UI/CandiesUIObject.h"
#include "game/UI/CandiesUIUpgradeObject.h"
#include "game/UI/CandiesUnlockObject.h"
#include "game/UI/CandyIcon.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using game::CandyIcon;
using namespace menu_layout;
using theme::kInk;

// Types are numbered from 1. The three outlines, the three columns of theme::kCandyColors and the
// centring on type 2 in BuildUnlockCell all depend on this count, so change them together.
constexpr int kCandyTypes = 3;
// A slot card, and one whose slot cannot be bought yet.
constexpr engine::Color kCard = theme::kWhite;
constexpr engine::Color kLockedCard = theme::Rgb(226, 216, 232);
constexpr engine::Color kLockMark = theme::Rgb(150, 130, 165);
constexpr float kLabelSize = theme::kBodyText;
constexpr float kSmallSize = theme::kSmallText;

// Slot rows: three cards down the panel.
constexpr int kSlotRows = 3;
constexpr Vec2 kRowSize{960.0f, 170.0f};
// Ten pixels more than the row height, which is the gap between cards. With the first centre at
// -95, the rows sit at -95, -275 and -455, and the last card ends at -540.
constexpr float kRowPitch = 180.0f;
constexpr float kFirstRowY = -95.0f;
constexpr Vec2 kRowIconSize{120.0f, 120.0f};
constexpr Vec2 kPriceButtonSize{290.0f, 124.0f};
constexpr float kPriceButtonX = -175.0f;

// The candy types: one line per map, one cell per type.
constexpr int kMaps = theme::kMapCount;
// Offsets are from the top of the body. The rows end at -540, the heading covers -548 to -612, and
// the first cells start at -630, so a taller or additional row means moving both this and
// kFirstCellY.
constexpr float kTypesHeadingY = -580.0f;
constexpr float kFirstCellY = -667.0f;
constexpr Vec2 kCellSize{310.0f, 74.0f};
// Leaves 10 pixels between columns and 4 between lines. The lines are this tight because all the
// maps are stacked in one panel.
constexpr Vec2 kCellPitch{320.0f, 78.0f};
constexpr Vec2 kCellIconSize{38.0f, 38.0f};
constexpr Place kCellTagPlace{{0.5f, 1.0f}, {0.0f, -22.0f}, {310.0f, 44.0f}};
constexpr float kCellTextSize = 26.0f;

// The candies panel's body, for the groups that fill it.
constexpr Place kWholeBody{
    {0.5f, 0.5f}, {0.0f, 0.0f}, {kPanelWidth - 2.0f * theme::kGap, kFullPanelHeight - kTitleBand}};
// The slots panel holds only the rows.
constexpr float kSlotsPanelHeight = kTitleBand + kSlotRows * kRowPitch + 10.0f;

// Each candy type has its own outline; the map gives the colours.
constexpr const char* kTypeOutlines[kCandyTypes] = {"circle", "capsule", "rounded"};

// Both arguments count from 1 and are not checked; a zero would wrap to a huge index in the casts.
// Map 2, type 3 gives the "rounded" outline and the colour at row 1, column 2.
CandyIcon IconOf(int map, int type) {
  return {
      kTypeOutlines[type - 1],
      theme::kCandyColors[static_cast<std::size_t>(map - 1)][static_cast<std::size_t>(type - 1)]};
}

// The order is map first, then type, so an icon's index is (map - 1) * 3 + (type - 1): map 2, type
// 3 is at index 5 of 36.
std::vector<CandyIcon> CandyIcons() {
  std::vector<CandyIcon> icons;
  for (int map = 1; map <= kMaps; ++map) {
    for (int type = 1; type <= kCandyTypes; ++type) icons.push_back(IconOf(map, type));
  }
  return icons;
}

// The bar starts inactive, so it stays out of sight until something activates it.
engine::Slider& MakeProgressBar(SceneObject& parent, const Place& place) {
  engine::Slider& bar = MakeSlider(parent, "Bar", place, theme::kTrack, theme::kMint);
  bar.object().SetActive(false);
  return bar;
}

// A buy button with its word above and its price below.
struct PriceButton {
  // References to widgets already placed under the parent; the struct does not own them.
  engine::Button& button;
  engine::Text& price;
};

PriceButton MakePriceButton(SceneObject& parent, const std::string& name,
                            const std::string& wordKey, engine::Color color) {
  engine::Button& button = MakeButton(
      parent, name, {kRight, {kPriceButtonX, 10.0f}, kPriceButtonSize}, color, wordKey, kSmallSize);
  SceneObject& face = button.object();
  // The search must run before the price label is added below, while the caption is the one text
  // made here; afterwards it could find the price instead. The caption is raised and its box
  // narrowed to leave the lower half for the price.
  if (auto* word = face.GetComponentInChildren<engine::Text>(true)) {
    word->object().transform().SetLocalPosition({0.0f, 28.0f, 0.0f});
    if (auto* rect = word->object().GetComponent<engine::RectTransform>()) {
      rect->SetSizeDelta({kPriceButtonSize.x - 24.0f, 44.0f});
    }
  }
  engine::Text& price =
      MakeLabel(face, "Price", {kCentre, {0.0f, -24.0f}, {kPriceButtonSize.x - 24.0f, 56.0f}}, "",
                kLabelSize, kInk);
  price.SetBold(true);
  return {button, price};
}

// The button's lower edge is at -52 from the row's middle, so a 16 pixel bar centred at -68 leaves
// 8 pixels under it and stays inside the card, which ends at -85.
Place BarUnderButton() {
  return {kRight, {kPriceButtonX, -68.0f}, {kPriceButtonSize.x - 30.0f, 16.0f}};
}

// The views of a row cover the same area, so each starts hidden and the caller decides which one
// to show.
SceneObject& MakeView(SceneObject& row, const char* name, engine::Color card) {
  SceneObject& view = MakeElement(row, name, {kCentre, {0.0f, 0.0f}, kRowSize});
  MakeRow(view, "Card", {kCentre, {0.0f, 0.0f}, kRowSize}, card);
  view.SetActive(false);
  return view;
}

// The view for a slot that can be upgraded. The component receives the full icon list as well as
// the image, so the picture can be switched later without rebuilding the row.
SceneObject& BuildUpgradeView(SceneObject& row, game::CandiesMenu& menu, int slot) {
  SceneObject& view = MakeView(row, "Upgrade", kCard);
  auto& upgrade = view.AddComponent<game::CandiesUIUpgradeObject>();
  upgrade.candyIcons = CandyIcons();
  engine::Image& candy = MakeImage(view, "Candy", {kLeft, {100.0f, 0.0f}, kRowIconSize}, kCard);
  // Map 1, type 1 serves as the first picture; front() is valid because the list is never empty.
  game::ShowCandyIcon(candy, upgrade.candyIcons.front());
  upgrade.candyImage = &candy;
  MakeText(view, "Name", {kLeft, {390.0f, 36.0f}, {380.0f, 54.0f}}, "Menu.CandySlot", kLabelSize,
           kInk)
      .SetBold(true);
  upgrade.levelText =
      &MakeLabel(view, "Level", {kLeft, {390.0f, -30.0f}, {380.0f, 60.0f}}, "1/1", 48.0f, kInk);
  PriceButton buy = MakePriceButton(view, "CandySlotUpgrade" + std::to_string(slot),
                                    "Buttons.Upgrade", theme::kMint);
  upgrade.button = &buy.button;
  upgrade.amountText = &buy.price;
  upgrade.slider = &MakeProgressBar(view, BarUnderButton());
  engine::Ref<game::CandiesMenu> owner(menu);
  // The handler holds a Ref and tests it on each click, so a click after the menu is gone does
  // nothing. The slot is captured by value and counts from 0.
  OnClick(buy.button, [owner, slot] {
    if (game::CandiesMenu* target = owner.get()) target->UpgradeSlot(slot);
  });
  return view;
}

// The view that offers a new slot. The slot number goes into the button's name alone: BuySlot
// takes no index, so the click does not say which row it came from.
SceneObject& BuildAddSlotView(SceneObject& row, game::CandiesMenu& menu, int slot) {
  SceneObject& view = MakeView(row, "AddSlot", kCard);
  auto& addSlot = view.AddComponent<game::CandiesUIAddSlotObject>();
  MakeImage(view, "Plus", {kLeft, {100.0f, 0.0f}, kRowIconSize}, theme::kLemon).SetSprite("circle");
  MakeLabel(view, "PlusSign", {kLeft, {100.0f, 4.0f}, kRowIconSize}, "+", 84.0f, kInk)
      .SetBold(true);
  MakeText(view, "Name", {kLeft, {390.0f, 0.0f}, {380.0f, 70.0f}}, "Menu.NewSlot", 48.0f, kInk)
      .SetBold(true);
  PriceButton buy =
      MakePriceButton(view, "CandySlotBuy" + std::to_string(slot), "Menu.Buy", theme::kLemon);
  addSlot.button = &buy.button;
  addSlot.amountText = &buy.price;
  addSlot.slider = &MakeProgressBar(view, BarUnderButton());
  engine::Ref<game::CandiesMenu> owner(menu);
  OnClick(buy.button, [owner] {
    if (game::CandiesMenu* target = owner.get()) target->BuySlot();
  });
  return view;
}

SceneObject& BuildLockedView(SceneObject& row) {
  SceneObject& view = MakeView(row, "Locked", kLockedCard);
  MakeImage(view, "Lock", {kLeft, {100.0f, 0.0f}, kRowIconSize}, kLockMark).SetSprite("circle");
  MakeLabel(view, "LockSign", {kLeft, {100.0f, 2.0f}, kRowIconSize}, "?", 72.0f, kCard)
      .SetBold(true);
  MakeText(view, "Hint", {kLeft, {520.0f, 0.0f}, {700.0f, 70.0f}}, "Menu.SlotLocked", kLabelSize,
           kInk);
  return view;
}

void BuildSlotRows(SceneObject& parent, game::CandiesMenu& menu) {
  for (int slot = 0; slot < kSlotRows; ++slot) {
    // Both panels build rows with these same names, so a lookup by name has to start from the
    // right panel.
    SceneObject& row = MakeElement(parent, "SlotRow" + std::to_string(slot),
                                   {kTop, {0.0f, kFirstRowY - kRowPitch * slot}, kRowSize});
    auto& views = row.AddComponent<game::CandiesUIObject>();
    SceneObject& upgrade = BuildUpgradeView(row, menu, slot);
    SceneObject& addSlot = BuildAddSlotView(row, menu, slot);
    SceneObject& locked = BuildLockedView(row);
    // Until the menu first draws the rows, a row shows as locked.
    locked.SetActive(true);
    // The order is a contract: upgrade at 0, add at 1, locked at 2. Rows are appended to
    // candiesItem from the top down, so a row's index there equals its slot number.
    views.states = {&upgrade, &addSlot, &locked};
    menu.candiesItem.emplace_back(row);
  }
}

void BuildUnlockCell(SceneObject& grid, game::CandiesMenu& menu, int map, int type) {
  // Type 2 is the middle column, so the x offsets are -320, 0 and 320. Map 12, type 3 lands at x
  // 320, y -667 - 78 * 11 = -1525.
  Vec2 at{kCellPitch.x * static_cast<float>(type - 2),
          kFirstCellY - kCellPitch.y * static_cast<float>(map - 1)};
  SceneObject& cell =
      MakeElement(grid, "CandyUnlock" + std::to_string(map) + "-" + std::to_string(type),
                  {kTop, at, kCellSize});
  auto& unlock = cell.AddComponent<game::CandiesUnlockObject>();
  unlock.mapID = map;
  unlock._level = type;
  // The state colours fill the tag; the price sits below it on the panel, so that a green
  // price stays readable beside a green tag.
  engine::Image& back = MakeImage(cell, "Tag", kCellTagPlace, kCard, true);
  back.SetSprite("rounded");
  unlock.bgImage = &back;
  // The button sits on the whole cell, while its target graphic is the tag alone.
  auto& button = cell.AddComponent<engine::Button>();
  button.SetTargetGraphic(&back);
  unlock.button = &button;
  SceneObject& tag = back.object();
  engine::Image& candy = MakeImage(tag, "Candy", {kLeft, {28.0f, 0.0f}, kCellIconSize}, kCard);
  game::ShowCandyIcon(candy, IconOf(map, type));
  unlock.image = &candy;
  unlock.levelText =
      &MakeLabel(tag, "Level", {kLeft, {150.0f, 0.0f}, {184.0f, 34.0f}}, "", kCellTextSize, kInk);
  unlock.levelText->SetBold(true);
  // The percentage has a holder object of its own, and earnText points to that holder rather than
  // to a text, so the two can be shown or hidden together.
  SceneObject& earn = MakeElement(tag, "Earn", {kRight, {-29.0f, 0.0f}, {50.0f, 24.0f}});
  unlock.earnText = &earn;
  unlock.earnPercentText =
      &MakeLabel(earn, "Percent", {kCentre, {0.0f, 0.0f}, {50.0f, 24.0f}}, "", 20.0f, kInk);
  unlock.amountText = &MakeLabel(cell, "Amount", {kBottom, {0.0f, 14.0f}, {290.0f, 26.0f}}, "",
                                 kCellTextSize, kInk);
  unlock.amountText->SetBold(true);
  unlock.bar = &MakeProgressBar(cell, {kBottom, {0.0f, 2.0f}, {280.0f, 6.0f}});
  engine::Ref<game::CandiesUnlockObject> row(unlock);
  engine::Ref<game::CandiesMenu> owner(menu);
  // The order matters: the cell acts first, then the menu's AddCandy runs and can see the result.
  // Each target is tested separately, since either may be gone by then.
  OnClick(button, [row, owner] {
    if (game::CandiesUnlockObject* target = row.get()) target->IncreaseCandyLevel();
    if (game::CandiesMenu* redrawn = owner.get()) redrawn->AddCandy();
  });
}

void BuildCandyTypes(SceneObject& content, game::CandiesMenu& menu) {
  MakeText(content, "TypesHeading", {kTop, {0.0f, kTypesHeadingY}, {900.0f, 64.0f}},
           "Menu.CandyTypes", 48.0f, kInk)
      .SetBold(true);
  // The grid has the same size and centre as the body, so cell offsets from its top line up with
  // the heading, which is placed in the body directly.
  SceneObject& grid = MakeElement(content, "CandyTypes", kWholeBody);
  for (int map = 1; map <= kMaps; ++map) {
    for (int type = 1; type <= kCandyTypes; ++type) BuildUnlockCell(grid, menu, map, type);
  }
}

game::CandiesMenu& AddMenu(SceneObject& panel, game::Fabric& line) {
  auto& menu = panel.AddComponent<game::CandiesMenu>();
  menu.fabric = &line;
  return menu;
}

}  // namespace

CandiesPanels BuildCandiesPanels(SceneObject& canvas, game::Fabric& line) {
  MenuPanel candies = MakeMenuPanel(canvas, "CandiesPanel", "Menu.Candies", theme::kPink);
  candies.root.SetTag(std::string(game::CandiesMenu::kTag));
  game::CandiesMenu& candiesMenu = AddMenu(candies.root, line);
  // The rows get a holder of their own so that the line can be given the rows without the candy
  // types beside them.
  SceneObject& rows = MakeElement(candies.body, "SlotRows", kWholeBody);
  BuildSlotRows(rows, candiesMenu);
  line.candiesUIMenu = &rows;
  BuildCandyTypes(candies.body, candiesMenu);

  MenuPanel slots =
      MakeMenuPanel(canvas, "SlotsPanel", "Menu.CandySlots", theme::kSky, kSlotsPanelHeight);
  // A second, independent menu on the same line. It has no unlock cells and no tag, so a search by
  // CandiesMenu::kTag is not meant to reach this panel.
  game::CandiesMenu& slotsMenu = AddMenu(slots.root, line);
  BuildSlotRows(slots.body, slotsMenu);
  return {candies.root, slots.root};
}

}  // namespace content
