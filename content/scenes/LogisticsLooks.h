#pragma once

// The look of the logistics beside the line (warehouse, truck, windrose, their buttons and the
// platinum popup), kept in one place: the theme's colours where it has them, and the few this
// part of the floor adds, in the theme's light.

#include <string>

#include "content/Theme.h"
#include "content/scenes/Widgets.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace content::logistics_looks {

using engine::Color;
using theme::Rgb;

// Boxes: the line's own kraft and tape, a lighter top for the lid seen from above.
inline constexpr Color kKraft = theme::kKraft;
inline constexpr Color kKraftTop = Rgb(238, 196, 146);
inline constexpr Color kTape = theme::kTape;
// The warehouse pad and its floor marks.
inline constexpr Color kConcrete = Rgb(190, 188, 198);
inline constexpr Color kFloorMark = Rgb(140, 136, 156, 0.55f);
// The truck bay.
inline constexpr Color kAsphalt = Rgb(82, 80, 94);
inline constexpr Color kRoadLine = Rgb(255, 240, 180, 0.9f);
inline constexpr Color kTruckRed = Rgb(232, 76, 72);
inline constexpr Color kTruckBed = Rgb(140, 114, 102);
inline constexpr Color kGlass = Rgb(180, 224, 250);
inline constexpr Color kTyre = Rgb(38, 36, 44);
// The windrose.
inline constexpr Color kTowerWhite = Rgb(244, 244, 248);
inline constexpr Color kTowerShade = Rgb(190, 196, 210);
inline constexpr Color kBlade = theme::kOrange;
inline constexpr Color kBladePassive = Rgb(154, 152, 164);
inline constexpr Color kCable = Rgb(50, 50, 64);
inline constexpr Color kWind = Rgb(190, 234, 255, 0.55f);
// Badges and interface.
inline constexpr Color kBadge = theme::kPanel;
inline constexpr Color kInk = theme::kInk;
inline constexpr Color kMoney = theme::kMoney;
inline constexpr Color kTrack = theme::kTrack;

// A solid floor object: one shape in the theme's floor light.
inline engine::SceneObject& Shape(engine::SceneObject& parent, const std::string& name,
                                  engine::Vec3 place, engine::ShapeKind kind, engine::Vec2 size,
                                  Color color, float corner = 0.12f) {
  return MakeShape(parent, name, place, kind, size,
                   MakeMaterial(color, engine::PatternKind::None, theme::kSolid), corner);
}

// A bold world text that the game fills in.
inline engine::TextLabel& WorldLabel(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec3 place, float size, Color color) {
  engine::TextLabel& label = MakeWorldLabel(parent, name, place, "", size, color);
  label.SetBold(true);
  return label;
}

}  // namespace content::logistics_looks
