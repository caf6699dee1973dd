#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeKind.h"
#include "game/UI/SkinTier.h"

namespace content {

// One shape of a character's look, in units of the head's diameter, from the head's centre
// (y up).
struct SkinPart {
  engine::ShapeKind shape;
  engine::Vec2 offset;
  engine::Vec2 size;
  engine::Color color;
};

// The nine character skins that spinners wear, chosen once here. Each has its own head colour
// and pattern and its own headwear, so that two skins are never told apart by colour alone; the
// same parts draw the character on the floor and its picture on the shop card.
struct CharacterSkinLook {
  std::string_view name;
  engine::Color head;
  engine::PatternKind pattern;
  game::SkinTier tier;
  std::vector<SkinPart> parts;
};

const std::array<CharacterSkinLook, 9>& CharacterSkinLooks();

// The three blade skins: the models on the line are built in the line area, in this order; the
// shop card shows each as a small picture of the same parts.
struct BladeSkinLook {
  std::string_view name;
  game::SkinTier tier;
  std::vector<SkinPart> parts;
};

const std::array<BladeSkinLook, 3>& BladeSkinLooks();

// The eyes every character has, on the head.
inline constexpr engine::Vec2 kEyeOffset{0.22f, 0.12f};
inline constexpr float kEyeSize = 0.18f;

}  // namespace content
