/*
 * Builds three menu panels at the default height and position, each hidden; callers get the dimmed
 * root, the object to switch on and off, and not the body.
 */
#include "content/scenes/PlaceholderPanels.h"

#include "content/scenes/MenuWidgets.h"

namespace content {

engine::SceneObject& BuildChallengesPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "ChallengesPanel", "Menu.Challenges", theme::kMint).root;
}

engine::SceneObject& BuildShopPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "ShopPanel", "Menu.Shop", theme::kLemon).root;
}

engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "TasksPanel", "Menu.Tasks", theme::kOrange).root;
}

}  // namespace content
