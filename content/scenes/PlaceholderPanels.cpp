#include "content/scenes/PlaceholderPanels.h"

#include "content/scenes/MenuWidgets.h"

namespace content {

engine::SceneObject& BuildTasksPanel(engine::SceneObject& canvas) {
  return MakeMenuPanel(canvas, "TasksPanel", "Menu.Tasks", theme::kOrange).root;
}

}  // namespace content
