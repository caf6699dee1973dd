#include "content/scenes/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace content {
namespace {

constexpr engine::Color kText{0.18f, 0.12f, 0.22f, 1.0f};
constexpr engine::Color kArrow{1.0f, 0.32f, 0.45f, 1.0f};
constexpr engine::Color kSoftShadow{0.0f, 0.0f, 0.0f, 0.25f};

engine::SceneObject& Placed(engine::SceneObject& parent, const std::string& name,
                            const Place& place) {
  engine::SceneObject& object = parent.AddChild(name);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchor(place.anchor);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
  return object;
}

}  // namespace

engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder) {
  engine::SceneObject& object = scene.CreateObject(name);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetReferenceResolution(kCanvasSize);
  canvas.SetSortOrder(sortOrder);
  return object;
}

engine::SceneObject& MakeElement(engine::SceneObject& parent, const std::string& name,
                                 const Place& place) {
  return Placed(parent, name, place);
}

engine::Image& MakeImage(engine::SceneObject& parent, const std::string& name, const Place& place,
                         engine::Color color, bool raycast) {
  auto& image = Placed(parent, name, place).AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(raycast);
  return image;
}

engine::Text& MakeLabel(engine::SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, engine::Color color) {
  auto& label = Placed(parent, name, place).AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetRaycastTarget(false);
  label.SetAutoSize(true);
  return label;
}

engine::Button& MakeButton(engine::SceneObject& parent, const std::string& name, const Place& place,
                           engine::Color color, const std::string& caption, float fontSize) {
  engine::Image& face = MakeImage(parent, name, place, color, true);
  face.SetSprite("rounded");
  auto& shadow = face.object().AddComponent<engine::Shadow>();
  shadow.SetEffectColor(kSoftShadow);
  shadow.SetEffectDistance({0.0f, -8.0f});
  auto& button = face.object().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  Place inside{{0.5f, 0.5f}, {0.0f, 0.0f}, {place.size.x - 24.0f, place.size.y - 12.0f}};
  MakeLabel(face.object(), "Caption", inside, caption, fontSize, kText).SetBold(true);
  return button;
}

engine::Slider& MakeSlider(engine::SceneObject& parent, const std::string& name, const Place& place,
                           engine::Color track, engine::Color fill, float minimum, float maximum) {
  engine::Image& back = MakeImage(parent, name, place, track);
  back.SetSprite("rounded");
  engine::Image& bar =
      MakeImage(back.object(), "Fill", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, fill);
  bar.SetSprite("rounded");
  auto& slider = back.object().AddComponent<engine::Slider>();
  slider.SetMinValue(minimum);
  slider.SetMaxValue(maximum);
  slider.SetFillRect(&bar);
  return slider;
}

engine::SceneObject& MakeHintArrow(engine::SceneObject& parent, const std::string& name,
                                   const Place& place) {
  engine::Text& arrow = MakeLabel(parent, name, place, "\u25BC", place.size.y, kArrow);
  arrow.SetAutoSize(false);
  arrow.object().SetActive(false);
  return arrow.object();
}

}  // namespace content
