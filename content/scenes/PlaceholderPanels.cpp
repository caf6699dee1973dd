#include "content/scenes/PlaceholderPanels.h"

#include "content/scenes/MenuWidgets.h"

namespace content {

engine::SceneObject& BuildChallengesPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "ChallengesPanel", "Menus.Challenges").root;
}

engine::SceneObject& BuildShopPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "ShopPanel", "Menus.Shop").root;
}

engine::SceneObject& BuildFactoriesPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "FactoriesPanel", "Menus.Factories").root;
}

engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "TasksPanel", "Menus.Tasks").root;
}

}  // namespace content
