#include "content/scenes/MenuWidgets.h"

#include "engine/scene/Ref.h"
#include "engine/ui/LocalizedText.h"

namespace content {
namespace {

using namespace menu_look;

constexpr engine::Vec2 kBottom{0.5f, 0.0f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kTop{0.5f, 1.0f};
constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
constexpr float kTitleBand = 130.0f;
constexpr float kCloseSize = 96.0f;
// The balance band at the top stays clear of the shade.
constexpr float kTopBand = 220.0f;

}  // namespace

engine::Text& Localize(engine::Text& label, const std::string& key) {
  label.object().AddComponent<engine::LocalizedText>("Table", key).Refresh();
  return label;
}

engine::Text& MakeLocalizedLabel(engine::SceneObject& parent, const std::string& name,
                                 const Place& place, const std::string& key, float fontSize,
                                 engine::Color color) {
  return Localize(MakeLabel(parent, name, place, key, fontSize, color), key);
}

engine::Button& MakeLocalizedButton(engine::SceneObject& parent, const std::string& name,
                                    const Place& place, engine::Color color, const std::string& key,
                                    float fontSize) {
  engine::Button& button = MakeButton(parent, name, place, color, key, fontSize);
  if (engine::Text* caption = button.object().GetComponentInChildren<engine::Text>(true)) {
    Localize(*caption, key);
  }
  return button;
}

void OnClick(engine::Button& button, std::function<void()> click) {
  button.onClick.AddListener(std::move(click), engine::Ref<engine::Component>(button));
}

engine::Image& MakeBackdrop(engine::SceneObject& panel, float panelBottom, float panelHeight) {
  float bottom = kMenuTop;
  float top = kCanvasSize.y - kTopBand;
  float centreFromPanel = (bottom + top) * 0.5f - (panelBottom + panelHeight * 0.5f);
  return MakeImage(panel, "Shade",
                   {kCentre, {0.0f, centreFromPanel}, {kCanvasSize.x, top - bottom}}, kBackdrop,
                   true);
}

MenuPanel MakeMenuPanel(engine::SceneObject& canvas, const std::string& name,
                        const std::string& titleKey, float height) {
  engine::SceneObject& root = MakeElement(
      canvas, name, {kBottom, {0.0f, kPanelBottom + height * 0.5f}, {kPanelWidth, height}});
  root.SetActive(false);
  // A shade dims and shuts off the screen between the bottom menu and the balance, and the
  // back catches the pointer, so nothing under an open panel takes a click.
  MakeBackdrop(root, kPanelBottom, height);
  engine::Image& back =
      MakeImage(root, "Back", {kCentre, {0.0f, 0.0f}, {kPanelWidth, height}}, kPanel, true);
  back.SetSprite("rounded");
  MakeLocalizedLabel(root, "Title",
                     {kTop, {0.0f, -kTitleBand * 0.5f}, {kPanelWidth - 260.0f, 90.0f}}, titleKey,
                     kTitleSize)
      .SetBold(true);
  engine::Button& close = MakeButton(
      root, name + "Close", {kTopRight, {-70.0f, -kTitleBand * 0.5f}, {kCloseSize, kCloseSize}},
      kCoral, "\u2715", 48.0f);
  engine::Ref<engine::SceneObject> panel(root);
  OnClick(close, [panel] {
    if (engine::SceneObject* shown = panel.get()) shown->SetActive(false);
  });
  engine::SceneObject& content = MakeElement(root, "Content",
                                             {kTop,
                                              {0.0f, -kTitleBand - (height - kTitleBand) * 0.5f},
                                              {kPanelWidth, height - kTitleBand}});
  return {root, content};
}

}  // namespace content
