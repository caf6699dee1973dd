/*
 * Builds the menus canvas and links it to the game: each object the manager or the controller has
 * to show, hide or move is stored in one of their fields as it is created. A table drives the five
 * bottom buttons, and a click runs the UIManager method named in the button's row. The
 * controller's line feeds the candies and slots panels and the sell buttons; with no line, those
 * parts are left out and the rest is still built. Hint objects are copied from the controller to
 * the manager, so the controller must hold them before the panels are built.
 */
#include "content/scenes/MenuArea.h"

#include <array>
#include <string>

#include "content/scenes/CandiesPanels.h"
#include "content/scenes/ChallengesPanel.h"
#include "content/scenes/FactoriesPanel.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/ShopPanel.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/TasksPanel.h"
#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/BottomMenu.h"
#include "game/UI/WaveAnim.h"
#include "game/core/Config/ConfigLoader.h"
#include "game/floor/Fabric.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec2;
using game::UIManager;
using namespace menu_layout;

constexpr Vec2 kBarSize{kCanvasSize.x, kMenuBarHeight};
constexpr Vec2 kMenuButtonSize{204.0f, 150.0f};
// Ten units more than a button's width of 204, which leaves a gap of 10 between neighbours.
constexpr float kMenuButtonPitch = 214.0f;
// Each menu button shows its icon above its caption.
constexpr Place kMenuIconPlace{kCentre, {0.0f, 30.0f}, {66.0f, 66.0f}};
constexpr Place kMenuCaptionPlace{kCentre, {0.0f, -40.0f}, {188.0f, 50.0f}};
constexpr float kMenuCaptionSize = 30.0f;
// Above the canvas of the labels, bars and upgrade buttons.
constexpr int kMenusSortOrder = 1;

// One row of the button table. Keeping the click as a member pointer lets a single loop build and
// wire every button.
struct MenuButton {
  const char* name;
  const char* key;
  engine::Color color;
  Icon icon;
  void (UIManager::*click)();
};

// Left to right. The fifth opens the challenges, or the hourly tasks when they are on.
constexpr std::array<MenuButton, 5> kMenuButtons{{
    {"CandiesButton", "Menu.Candies", theme::kPink, Icon::Candy, &UIManager::CandiesMenuClick},
    {"UpgradesButton", "Menu.Upgrades", theme::kSky, Icon::Upgrade, &UIManager::SlotsMenuClick},
    {"FactoriesButton", "Menu.Factories", theme::kGrape, Icon::Factory,
     &UIManager::FactoriesMenuClick},
    {"ShopButton", "Menu.Shop", theme::kLemon, Icon::Star, &UIManager::ShopMenuClick},
    {"TaskOrChaButton", "Menu.Challenges", theme::kMint, Icon::Check, &UIManager::TaskOrChaClick},
}};

engine::Button& MakeMenuButton(SceneObject& menu, const MenuButton& layout, const std::string& key,
                               float x) {
  engine::Button& button = MakeButton(menu, layout.name, {kCentre, {x, 0.0f}, kMenuButtonSize},
                                      layout.color, key, kMenuCaptionSize);
  // The caption is moved down to make room for the icon: it spans -65 to -15 around the button's
  // centre, the icon -3 to 63. A button without a text skips this step.
  if (engine::Text* caption = button.object().GetComponentInChildren<engine::Text>(true)) {
    auto* rect = caption->object().GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(kMenuCaptionPlace.position);
    rect->SetSizeDelta(kMenuCaptionPlace.size);
  }
  MakeIcon(button.object(), "Icon", kMenuIconPlace, layout.icon);
  return button;
}

// Centres the row on index 2: index 0 gives -428, 1 gives -214, 2 gives 0 and 4 gives 428. The 2
// fits a row of five, so adding or removing a button means changing it.
float MenuButtonX(int index) {
  return kMenuButtonPitch * static_cast<float>(index - 2);
}

// Returns the button objects in table order. BuildBottomMenu picks them by index, so reordering
// the table would hand the wrong buttons to the controller and the manager.
std::array<SceneObject*, 5> BuildMenuButtons(SceneObject& menu, UIManager& manager) {
  // Read once, while building, and used here only for the fifth button's caption; its click is
  // TaskOrChaClick either way.
  bool hourlyTasks = game::ConfigLoader::LoadSpinBaseConfig(engine::GetRemoteConfig()).hourlyTasks;
  engine::Ref<UIManager> owner(manager);
  std::array<SceneObject*, 5> buttons{};
  for (int i = 0; i < static_cast<int>(kMenuButtons.size()); ++i) {
    const MenuButton& layout = kMenuButtons[static_cast<std::size_t>(i)];
    std::string key = (i == 4 && hourlyTasks) ? "Menu.Tasks" : layout.key;
    engine::Button& button = MakeMenuButton(menu, layout, key, MenuButtonX(i));
    auto click = layout.click;
    // The listener keeps a Ref to the manager, so a click after the manager is gone does nothing.
    OnClick(button, [owner, click] {
      if (UIManager* target = owner.get()) (target->*click)();
    });
    buttons[static_cast<std::size_t>(i)] = &button.object();
  }
  return buttons;
}

void BuildBottomMenu(SceneObject& canvas, game::GameController& controller, UIManager& manager) {
  // The strip stays full width; the buttons above it scale with the screen's shape.
  MakeImage(canvas, "BottomMenuBack",
            {kBottom, {0.0f, kBannerStrip + kBarSize.y * 0.5f}, {kBarSize.x + 40.0f, kBarSize.y}},
            theme::kMenuBar, true)
      .SetShading(theme::kPanelLight);
  SceneObject& menu = MakeElement(canvas, "BottomMenu",
                                  {kBottom, {0.0f, kBannerStrip + kBarSize.y * 0.5f}, kBarSize});
  manager.bottomMenu = &menu;
  std::array<SceneObject*, 5> buttons = BuildMenuButtons(menu, manager);
  controller.candiesButton = buttons[0];
  controller.upgradesButton = buttons[1];
  controller.factoriesButton = buttons[2];
  // The manager shows the shop button on its first frame.
  buttons[3]->SetActive(false);
  manager.shopButton = buttons[3];
  BuildTaskBadges(*buttons[4], controller);

  // Covers exactly the first two buttons: centred at (-428 - 214) / 2 = -321 and 418 wide, it runs
  // from -530 to -112. It starts hidden because those two buttons stand in the same place.
  engine::Button& combine = MakeButton(menu, "CombineUpgradeButton",
                                       {kCentre,
                                        {(MenuButtonX(0) + MenuButtonX(1)) * 0.5f, 0.0f},
                                        {kMenuButtonPitch + kMenuButtonSize.x, kMenuButtonSize.y}},
                                       theme::kLemon, "Buttons.Upgrade", theme::kButtonText);
  combine.object().SetActive(false);
  controller.combineUpgradeButton = &combine.object();

  // Stands over the upgrades button at x = -214, from 105 to 195 above the bar's centre, so it
  // clears the bar's top edge at 90. The controller and the manager both get this same object.
  SceneObject& arrow =
      MakeHintArrow(menu, "UpgradeArrow", {kCentre, {MenuButtonX(1), 150.0f}, {90.0f, 90.0f}});
  arrow.AddComponent<game::WaveAnim>();
  controller.upgradeArrow = &arrow;
  manager.upgradeArrow = &arrow;
}

// The bottom panel: the upgrade row's places and the two sell buttons.
void LayOutBottomPanel(SceneObject& canvas, game::GameController& controller,
                       const UpgradeButtons& upgrades) {
  // The places and upgrade buttons need no line, so they are set before the early return. The two
  // sell buttons are tested separately, so a missing one leaves only its own field unset.
  auto& panel = canvas.AddComponent<game::BottomMenu>();
  panel.positions = BottomPanelPositions();
  panel.addButton = upgrades.add;
  panel.mergeButton = upgrades.merge;
  panel.capacityButton = upgrades.capacity;
  panel.incomeButton = upgrades.income;
  game::Fabric* line = controller.fabric.get();
  if (line == nullptr) return;
  panel.fabric = line;
  if (engine::Button* big = line->sellButtonBig.get()) panel.sellBig = &big->object();
  if (engine::Button* top = line->sellButtonTop.get()) panel.sellTop = &top->object();
}

// Without a line, candiesObj and slotsObj are left as they were, while the other four panels are
// still built. The hint objects at the end are copied once, so a later change to the controller's
// fields needs the manager's set as well.
void BuildPanels(SceneObject& canvas, game::GameController& controller, UIManager& manager) {
  if (game::Fabric* line = controller.fabric.get()) {
    CandiesPanels candies = BuildCandiesPanels(canvas, *line);
    manager.candiesObj = &candies.candies;
    manager.slotsObj = &candies.slots;
  }
  manager.challengesObj = &BuildChallengesPanel(canvas);
  manager.shopObj = &BuildShopPanel(canvas);
  manager.factoriesObj = &BuildFactoriesPanel(canvas);
  manager.tasksObj = &BuildTasksPanel(canvas);
  // The controller's hint objects are the manager's too.
  manager.blackCandies = controller.blackCandies;
  manager.newTaskObj = controller.newTaskObj;
}

}  // namespace

void BuildMenuArea(engine::Scene& scene, game::GameController& controller, UIManager& manager,
                   const UpgradeButtons& upgrades) {
  SceneObject& canvas = MakeCanvas(scene, "Menus", kMenusSortOrder);
  BuildBottomMenu(canvas, controller, manager);
  LayOutBottomPanel(canvas, controller, upgrades);
  BuildPanels(canvas, controller, manager);
  BuildSettings(canvas, manager);
}

}  // namespace content
