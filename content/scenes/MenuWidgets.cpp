/*
 * Wires button clicks and builds the shared frame of the menu panels, whose root is the dimming
 * shade, so hiding the root hides shade, frame and rows together.
 */
#include "content/scenes/MenuWidgets.h"

#include "engine/scene/Ref.h"

namespace content {

using namespace menu_layout;

void OnClick(engine::Button& button, std::function<void()> click) {
  button.onClick.AddListener(std::move(click), engine::Ref<engine::Component>(button));
}

MenuPanel MakeMenuPanel(engine::SceneObject& canvas, const std::string& name,
                        const std::string& titleKey, engine::Color titleColor, float height,
                        float bottom) {
  const float shadeHeight = kCanvasSize.y - kBalanceBand - kMenuTop;
  engine::Image& shade = MakeImage(
      canvas, name, {kBottom, {0.0f, kMenuTop + shadeHeight * 0.5f}, {kCanvasSize.x, shadeHeight}},
      theme::kDim, true);
  engine::SceneObject& root = shade.object();
  // The frame hangs from the shade's bottom edge, not the canvas's, so kMenuTop is subtracted: by
  // default 330 - 310 + 1780 / 2 puts its centre at 910, and its lower edge 20 above the shade's.
  PanelFrame frame =
      MakeTitledPanel(root, name + "Frame",
                      {kBottom, {0.0f, bottom - kMenuTop + height * 0.5f}, {kPanelWidth, height}},
                      titleKey, titleColor);
  frame.close->object().SetName(name + "Close");
  engine::Ref<engine::SceneObject> panel(root);
  OnClick(*frame.close, [panel] {
    if (engine::SceneObject* shown = panel.get()) shown->SetActive(false);
  });
  // Hidden once built: the frame's helpers look inside it for its parts.
  Hidden(root);
  return {root, *frame.body};
}

}  // namespace content
