/*
 * Describes the character and blade skins as data: a name, a tier and a short list of coloured
 * shapes, to which a character adds a head colour and a pattern. Both tables are built on the
 * first call and stay for the rest of the program, so callers may keep the references. Shapes are
 * listed back to front, so reordering them changes the picture.
 */
#include "content/SkinLooks.h"

#include "content/Theme.h"

namespace content {
namespace {

using engine::Color;
using engine::PatternKind;
using engine::ShapeKind;
using game::SkinTier;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Used for the strawberry's leaves and for the tips of the alien's antennae.
constexpr Color kLeaf{0.3f, 0.7f, 0.3f, 1.0f};
// Shared by the blueberry's hat, the king's crown and the angel's halo, so a change shows on all
// three.
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1.0f};
// The inner ears of the bunny: 0.1 wide on the same centre as the white 0.22 ones, which leaves a
// white rim of 0.06 on either side.
constexpr Color kPinkInside{1.0f, 0.65f, 0.75f, 1.0f};
constexpr Color kHornRed{0.85f, 0.15f, 0.2f, 1.0f};
constexpr Color kBowRed{0.9f, 0.2f, 0.4f, 1.0f};
constexpr Color kPartyBlue{0.2f, 0.5f, 0.95f, 1.0f};
constexpr Color kAntenna{0.35f, 0.25f, 0.45f, 1.0f};
constexpr Color kSteel{0.82f, 0.86f, 0.9f, 1.0f};
// Darker than kSteel, so that a thin strip of it stands out against the blade.
constexpr Color kSteelEdge{0.55f, 0.6f, 0.68f, 1.0f};
// Colours the swing arm and its joint; the cleaver's handle takes kWood.
constexpr Color kHandle{0.42f, 0.4f, 0.5f, 1.0f};
constexpr Color kWood{0.65f, 0.45f, 0.25f, 1.0f};

}  // namespace

// The place in the array picks the head colour from theme::kSkinColors, so the two lists must keep
// the same order. The tiers come in threes: basic, epic, legend. A tenth skin needs the size
// changed in the return type and on the static as well.
const std::array<CharacterSkinLook, 9>& CharacterSkinLooks() {
  // A part gives its centre, then its width and height, and neighbours overlap so that no gap
  // shows. In the king's crown the band spans 0.44 to 0.60 in height, and all three points start
  // at 0.56: 0.68 less half of 0.24, and 0.70 less half of 0.28.
  static const std::array<CharacterSkinLook, 9> looks{{
      // The head colours are the theme's skin colours. The starting skin's head takes the
      // spinner level's colour on the floor.
      {"Baker",
       theme::kSkinColors[0],
       PatternKind::None,
       SkinTier::Basic,
       {{ShapeKind::Capsule, {0.0f, 0.55f}, {0.75f, 0.4f}, kWhite},
        {ShapeKind::Box, {0.0f, 0.42f}, {0.6f, 0.14f}, kWhite}}},
      {"Strawberry",
       theme::kSkinColors[1],
       PatternKind::Dots,
       SkinTier::Basic,
       {{ShapeKind::Triangle, {-0.14f, 0.55f}, {0.3f, 0.3f}, kLeaf},
        {ShapeKind::Triangle, {0.14f, 0.55f}, {0.3f, 0.3f}, kLeaf}}},
      {"Blueberry",
       theme::kSkinColors[2],
       PatternKind::Stripes,
       SkinTier::Basic,
       {{ShapeKind::Triangle, {0.0f, 0.7f}, {0.5f, 0.6f}, kGold},
        {ShapeKind::Circle, {0.0f, 1.02f}, {0.18f, 0.18f}, kBowRed}}},
      {"Mint Bunny",
       theme::kSkinColors[3],
       PatternKind::Dots,
       SkinTier::Epic,
       {{ShapeKind::Capsule, {-0.22f, 0.75f}, {0.22f, 0.6f}, kWhite},
        {ShapeKind::Capsule, {0.22f, 0.75f}, {0.22f, 0.6f}, kWhite},
        {ShapeKind::Capsule, {-0.22f, 0.75f}, {0.1f, 0.4f}, kPinkInside},
        {ShapeKind::Capsule, {0.22f, 0.75f}, {0.1f, 0.4f}, kPinkInside}}},
      {"Caramel King",
       theme::kSkinColors[4],
       PatternKind::Checker,
       SkinTier::Epic,
       {{ShapeKind::Box, {0.0f, 0.52f}, {0.62f, 0.16f}, kGold},
        {ShapeKind::Triangle, {-0.22f, 0.68f}, {0.2f, 0.24f}, kGold},
        {ShapeKind::Triangle, {0.0f, 0.7f}, {0.2f, 0.28f}, kGold},
        {ShapeKind::Triangle, {0.22f, 0.68f}, {0.2f, 0.24f}, kGold}}},
      {"Grape Alien",
       theme::kSkinColors[5],
       PatternKind::Stripes,
       SkinTier::Epic,
       {{ShapeKind::Box, {-0.2f, 0.68f}, {0.05f, 0.4f}, kAntenna},
        {ShapeKind::Box, {0.2f, 0.68f}, {0.05f, 0.4f}, kAntenna},
        {ShapeKind::Circle, {-0.2f, 0.9f}, {0.18f, 0.18f}, kLeaf},
        {ShapeKind::Circle, {0.2f, 0.9f}, {0.18f, 0.18f}, kLeaf}}},
      {"Licorice Imp",
       theme::kSkinColors[6],
       PatternKind::None,
       SkinTier::Legend,
       {{ShapeKind::Triangle, {-0.3f, 0.5f}, {0.24f, 0.36f}, kHornRed},
        {ShapeKind::Triangle, {0.3f, 0.5f}, {0.24f, 0.36f}, kHornRed}}},
      {"Bubblegum",
       theme::kSkinColors[7],
       PatternKind::Checker,
       SkinTier::Legend,
       {{ShapeKind::Circle, {-0.2f, 0.55f}, {0.32f, 0.28f}, kBowRed},
        {ShapeKind::Circle, {0.2f, 0.55f}, {0.32f, 0.28f}, kBowRed},
        {ShapeKind::Circle, {0.0f, 0.55f}, {0.14f, 0.14f}, kWhite}}},
      {"Marshmallow Angel",
       theme::kSkinColors[8],
       PatternKind::Dots,
       SkinTier::Legend,
       {{ShapeKind::Capsule, {0.0f, 0.72f}, {0.8f, 0.14f}, kGold},
        {ShapeKind::Capsule, {0.0f, 0.72f}, {0.56f, 0.06f}, {1.0f, 0.95f, 0.7f, 1.0f}}}},
  }};
  return looks;
}

// One blade for each tier, with parts that fit each other by number. The guillotine's posts stand
// at 0.32 to either side and are 0.08 wide, so their inner faces are 0.56 apart, just the blade's
// width, and their outer faces 0.72, the beam's width. Moving a post means changing both.
const std::array<BladeSkinLook, 3>& BladeSkinLooks() {
  // Parts in units of the card picture's height, from its centre.
  static const std::array<BladeSkinLook, 3> looks{{
      {"Swing arm",
       SkinTier::Basic,
       {{ShapeKind::Box, {-0.12f, 0.12f}, {0.7f, 0.1f}, kHandle},
        {ShapeKind::Circle, {-0.45f, 0.12f}, {0.18f, 0.18f}, kHandle},
        {ShapeKind::Triangle, {0.3f, -0.08f}, {0.3f, 0.42f}, kSteel}}},
      {"Cleaver",
       SkinTier::Epic,
       {{ShapeKind::RoundedBox, {0.08f, -0.05f}, {0.55f, 0.42f}, kSteel},
        {ShapeKind::Box, {0.08f, -0.25f}, {0.55f, 0.05f}, kSteelEdge},
        {ShapeKind::Capsule, {-0.35f, 0.1f}, {0.38f, 0.12f}, kWood}}},
      {"Guillotine",
       SkinTier::Legend,
       {{ShapeKind::Box, {-0.32f, 0.0f}, {0.08f, 0.8f}, kWood},
        {ShapeKind::Box, {0.32f, 0.0f}, {0.08f, 0.8f}, kWood},
        {ShapeKind::Box, {0.0f, 0.38f}, {0.72f, 0.08f}, kWood},
        {ShapeKind::Triangle, {0.0f, 0.05f}, {0.56f, 0.3f}, kSteel},
        {ShapeKind::Box, {0.0f, 0.2f}, {0.56f, 0.08f}, kSteelEdge}}},
  }};
  return looks;
}

}  // namespace content
