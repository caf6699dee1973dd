#pragma once

// The look of the logistics beside the line (warehouse, truck, windrose, their buttons and the
// platinum popup), kept in one place, and the few shape helpers their builders share.

#include <memory>
#include <string>

#include "content/scenes/Widgets.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LocalizedText.h"

namespace content::logistics_looks {

using engine::Color;

// Colours.
inline constexpr Color kKraft{0.86f, 0.66f, 0.45f, 1.0f};
inline constexpr Color kKraftTop{0.93f, 0.76f, 0.55f, 1.0f};
inline constexpr Color kTape{0.95f, 0.85f, 0.55f, 1.0f};
inline constexpr Color kConcrete{0.72f, 0.72f, 0.76f, 1.0f};
inline constexpr Color kFloorMark{0.55f, 0.55f, 0.6f, 0.55f};
inline constexpr Color kAsphalt{0.32f, 0.32f, 0.36f, 1.0f};
inline constexpr Color kRoadLine{1.0f, 0.95f, 0.7f, 0.9f};
inline constexpr Color kTruckRed{0.9f, 0.3f, 0.28f, 1.0f};
inline constexpr Color kTruckBed{0.55f, 0.45f, 0.4f, 1.0f};
inline constexpr Color kGlass{0.7f, 0.88f, 0.98f, 1.0f};
inline constexpr Color kTyre{0.15f, 0.14f, 0.17f, 1.0f};
inline constexpr Color kInk{0.18f, 0.12f, 0.22f, 1.0f};
inline constexpr Color kMoney{0.1f, 0.55f, 0.25f, 1.0f};
inline constexpr Color kTowerWhite{0.95f, 0.95f, 0.97f, 1.0f};
inline constexpr Color kTowerShade{0.75f, 0.77f, 0.82f, 1.0f};
inline constexpr Color kBlade{0.98f, 0.6f, 0.3f, 1.0f};
inline constexpr Color kBladePassive{0.6f, 0.6f, 0.64f, 1.0f};
inline constexpr Color kCable{0.2f, 0.2f, 0.25f, 1.0f};
inline constexpr Color kWind{0.75f, 0.92f, 1.0f, 0.55f};
inline constexpr Color kCream{1.0f, 0.97f, 0.92f, 0.95f};
inline constexpr Color kTrack{0.25f, 0.2f, 0.3f, 0.35f};
inline constexpr Color kSky{0.4f, 0.72f, 0.98f, 1.0f};
inline constexpr Color kMint{0.45f, 0.85f, 0.65f, 1.0f};
inline constexpr Color kLemon{1.0f, 0.84f, 0.35f, 1.0f};
inline constexpr Color kGrape{0.66f, 0.5f, 0.9f, 1.0f};
inline constexpr Color kPlatinum{0.45f, 0.5f, 0.85f, 1.0f};
inline constexpr Color kPopupBack{1.0f, 0.98f, 0.95f, 0.97f};
inline constexpr Color kHint{1.0f, 1.0f, 1.0f, 0.9f};

// Canvas anchors.
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kRight{1.0f, 0.5f};

inline std::shared_ptr<engine::Material> Paint(Color color) {
  return std::make_shared<engine::Material>(color, engine::PatternKind::None);
}

inline engine::SceneObject& Shape(engine::SceneObject& parent, const std::string& name,
                                  engine::Vec3 place, engine::ShapeKind kind, engine::Vec2 size,
                                  Color color, float corner = 0.12f) {
  engine::SceneObject& object = parent.AddChild(name);
  object.transform().SetLocalPosition(place);
  auto& shape = object.AddComponent<engine::ShapeRenderer>();
  shape.SetShape(kind);
  shape.SetSize(size);
  shape.SetCornerRadius(corner);
  shape.SetSharedMaterial(Paint(color));
  return object;
}

inline engine::TextLabel& WorldLabel(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec3 place, float size, Color color) {
  engine::SceneObject& object = parent.AddChild(name);
  object.transform().SetLocalPosition(place);
  auto& label = object.AddComponent<engine::TextLabel>("");
  label.SetSize(size);
  label.SetColor(color);
  label.SetBold(true);
  return label;
}

inline engine::SceneObject& Hidden(engine::SceneObject& object) {
  object.SetActive(false);
  return object;
}

// A button whose caption follows the string table.
inline engine::Button& LocalizedButton(engine::SceneObject& parent, const std::string& name,
                                       const Place& place, Color color, const std::string& key,
                                       float fontSize = 44.0f) {
  engine::Button& button = MakeButton(parent, name, place, color, "", fontSize);
  button.object().GetComponentInChildren<engine::Text>(true)->object().AddComponent<
      engine::LocalizedText>("Table", key);
  return button;
}

inline engine::Text& LocalizedLabel(engine::SceneObject& parent, const std::string& name,
                                    const Place& place, const std::string& key, float fontSize,
                                    Color color) {
  engine::Text& label = MakeLabel(parent, name, place, "", fontSize, color);
  label.object().AddComponent<engine::LocalizedText>("Table", key);
  return label;
}

}  // namespace content::logistics_looks
