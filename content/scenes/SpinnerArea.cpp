#include "content/scenes/SpinnerArea.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/SkinLooks.h"
#include "content/scenes/Widgets.h"
#include "engine/audio/SoundSource.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"

namespace content {
namespace {

using engine::Color;
using engine::PatternKind;
using engine::SceneObject;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

// The slots: a 3 x 3 grid between the line and the upgrade buttons. Slot 0 is the front-left
// one, next to the add button; the order runs along each row, from the front row back. The
// restore and the merges put the highest levels into the first slots, so the biggest spinners
// stand in front and the back row, under the line's boxes, holds the small ones.
constexpr std::array<float, 3> kColumnX{-5.95f, -3.85f, -1.75f};
constexpr std::array<float, 3> kRowY{-2.7f, -1.55f, -0.4f};
// Each row forward stands nearer the camera, so a grown spinner overlaps the row behind it.
constexpr std::array<float, 3> kRowZ{0.0f, 0.5f, 1.0f};
// Each slot is a soft tile that a spinner of the first levels stands inside, badge and all.
constexpr Vec2 kPlateSize{1.95f, 1.1f};
constexpr Vec3 kPlatePlace{0.0f, 0.36f, 0.3f};

// The rotor: a drum turning about its long (x) axis, with slats rolling over its face and
// caps on the axle, so the turn reads from the front.
constexpr Vec3 kModelPlace{0.0f, 0.02f, 0.0f};
constexpr Vec2 kDrumSize{1.25f, 0.46f};
constexpr float kSlatRadius = 0.19f;
constexpr float kSlatHeight = 0.07f;
constexpr float kCapSize = 0.3f;
// The special map's rotors are the same shapes, darkened towards night blue and dotted.
constexpr float kNightShare = 0.55f;

// Each level's rotor: its outline and how many slats roll over it (its colours are the theme's).
struct LevelLook {
  ShapeKind drum;
  int slats;
};
constexpr std::array<LevelLook, game::Spinner::kMaxLevel> kLevelLooks{{
    {ShapeKind::Capsule, 3},  // 1 pink
    {ShapeKind::Capsule, 3},  // 2 orange
    {ShapeKind::RoundedBox, 3},  // 3 lemon
    {ShapeKind::RoundedBox, 4},  // 4 lime
    {ShapeKind::Capsule, 4},  // 5 mint
    {ShapeKind::Capsule, 4},  // 6 teal
    {ShapeKind::RoundedBox, 5},  // 7 sky
    {ShapeKind::RoundedBox, 5},  // 8 violet
    {ShapeKind::Capsule, 5},  // 9 grape
    {ShapeKind::RoundedBox, 6},  // 10 gold
}};

// The character sits on the drum, in front of it.
constexpr Vec3 kHeadPlace{0.0f, 0.42f, -0.35f};
constexpr float kHeadSize = 0.42f;

// The level label stands on a white badge on the spinner's foot, nearer the camera than any
// spinner, so a grown spinner in the row in front never hides the level behind it.
constexpr Vec3 kLabelPlace{0.0f, -0.3f, -2.0f};
constexpr float kLabelSize = 0.2f;
constexpr Vec2 kBadgeSize{0.62f, 0.26f};

// The speed icon: a lemon arrow that flies up over a boosted spinner.
constexpr Vec2 kSpeedIconSize{0.34f, 0.3f};

// The merge burst: a flash ringed by eight sparks, flung outwards as it grows from small.
constexpr int kSparkCount = 8;
constexpr float kSparkRing = 0.85f;
constexpr float kSparkSize = 0.26f;
constexpr float kFlashSize = 1.5f;
constexpr float kBurstStartScale = 0.3f;
constexpr float kBurstEndScale = 1.35f;
constexpr float kBurstSeconds = 0.35f;
// In front of the spinners and their labels.
constexpr float kEffectDepth = -4.0f;
constexpr int kEffectOrder = 20;

constexpr int kSpaceMapEntry = 4;
constexpr const char* kLandingClip = "SpinnerLand";


// The materials every spinner shares.
struct SpinnerLooks {
  std::vector<MaterialPtr> bodies;
  std::vector<MaterialPtr> caps;
  std::vector<MaterialPtr> spaceBodies;
  std::vector<MaterialPtr> spaceCaps;
  MaterialPtr slat;
  MaterialPtr spaceSlat;
  std::vector<MaterialPtr> characterMats;
  std::vector<MaterialPtr> skins;
  // Per skin, one material per headwear part.
  std::vector<std::vector<MaterialPtr>> skinParts;
  MaterialPtr eye;
  MaterialPtr badge;
};

std::shared_ptr<const SpinnerLooks> MakeLooks() {
  auto looks = std::make_shared<SpinnerLooks>();
  for (std::size_t i = 0; i < kLevelLooks.size(); ++i) {
    const Color body = theme::kSpinnerBodies[i];
    const Color cap = theme::kSpinnerCaps[i];
    looks->bodies.push_back(MakeMaterial(body, PatternKind::Stripes, theme::kSolid));
    looks->caps.push_back(MakeMaterial(cap, PatternKind::None, theme::kSolid));
    looks->spaceBodies.push_back(MakeMaterial(engine::Lerp(body, theme::kNight, kNightShare),
                                              PatternKind::Dots, theme::kSolid));
    looks->spaceCaps.push_back(MakeMaterial(engine::Lerp(cap, theme::kNight, kNightShare),
                                            PatternKind::None, theme::kSolid));
  }
  looks->slat = MakeMaterial(theme::kSlat);
  looks->spaceSlat = MakeMaterial(theme::kSpaceSlat);
  for (const Color& color : theme::kCharacterColors) {
    looks->characterMats.push_back(MakeMaterial(color, PatternKind::None, theme::kSolid));
  }
  for (const CharacterSkinLook& skin : CharacterSkinLooks()) {
    looks->skins.push_back(MakeMaterial(skin.head, skin.pattern, theme::kSolid));
    std::vector<MaterialPtr>& parts = looks->skinParts.emplace_back();
    for (const SkinPart& part : skin.parts) {
      parts.push_back(MakeMaterial(part.color, PatternKind::None, theme::kSolid));
    }
  }
  looks->eye = MakeMaterial(theme::kEye);
  looks->badge = MakeMaterial(theme::kBadge, PatternKind::None, theme::kSoftSolid);
  return looks;
}


SceneObject& BuildLevelModel(SceneObject& model, int level, const LevelLook& look, MaterialPtr body,
                             MaterialPtr cap, const MaterialPtr& slat) {
  SceneObject& rotor = model.AddChild("Level " + std::to_string(level));
  MakeShape(rotor, "Drum", {}, look.drum, kDrumSize, body, 0.2f);
  for (int i = 0; i < look.slats; ++i) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(look.slats);
    Vec3 place{0.0f, kSlatRadius * std::cos(angle), kSlatRadius * std::sin(angle)};
    MakeShape(rotor, "Slat", place, ShapeKind::RoundedBox, {kDrumSize.x * 0.9f, kSlatHeight}, slat,
              0.04f);
  }
  // The caps sit on the axle, in front of the slats.
  const float capX = kDrumSize.x * 0.5f;
  MakeShape(rotor, "CapLeft", {-capX, 0.0f, -0.3f}, ShapeKind::Circle, {kCapSize, kCapSize}, cap);
  MakeShape(rotor, "CapRight", {capX, 0.0f, -0.3f}, ShapeKind::Circle, {kCapSize, kCapSize}, cap);
  rotor.SetActive(false);
  return rotor;
}

std::vector<engine::Ref<SceneObject>> BuildLevelModels(SceneObject& model, bool space,
                                                       const SpinnerLooks& looks) {
  std::vector<engine::Ref<SceneObject>> models;
  for (std::size_t i = 0; i < kLevelLooks.size(); ++i) {
    const MaterialPtr& body = space ? looks.spaceBodies[i] : looks.bodies[i];
    const MaterialPtr& cap = space ? looks.spaceCaps[i] : looks.caps[i];
    models.emplace_back(&BuildLevelModel(model, static_cast<int>(i) + 1, kLevelLooks[i], body, cap,
                                         space ? looks.spaceSlat : looks.slat));
  }
  return models;
}

void BuildSkin(SceneObject& character, std::size_t id, const SpinnerLooks& looks) {
  SceneObject& skin = character.AddChild("Skin " + std::to_string(id));
  // The head comes first: it is the renderer that takes the level's material.
  MakeShape(skin, "Head", kHeadPlace, ShapeKind::Circle, {kHeadSize, kHeadSize}, looks.skins[id]);
  for (float side : {-1.0f, 1.0f}) {
    Vec3 eye = kHeadPlace + Vec3{side * kEyeOffset.x * kHeadSize, kEyeOffset.y * kHeadSize, -0.05f};
    MakeShape(skin, "Eye", eye, ShapeKind::Circle, {kEyeSize * kHeadSize, kEyeSize * kHeadSize},
              looks.eye);
  }
  // The headwear stands in front of the head, each part a little nearer than the one before.
  const auto& parts = CharacterSkinLooks()[id].parts;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const SkinPart& part = parts[i];
    Vec3 place = kHeadPlace + Vec3{part.offset.x * kHeadSize, part.offset.y * kHeadSize,
                                   -0.06f - 0.01f * static_cast<float>(i)};
    MakeShape(skin, "Headwear", place, part.shape, part.size * kHeadSize, looks.skinParts[id][i]);
  }
  skin.SetActive(false);
}

engine::Template SpeedIconTemplate() {
  return engine::Template("SpeedIcon", [](SceneObject& root) {
    auto& arrow = root.AddComponent<engine::ShapeRenderer>();
    arrow.SetShape(ShapeKind::Triangle);
    arrow.SetSize(kSpeedIconSize);
    arrow.SetSharedMaterial(MakeMaterial(theme::kSpeedIcon, PatternKind::None, theme::kSolid));
    arrow.SetSortingOrder(kEffectOrder);
  });
}

void BuildLevelLabel(SceneObject& root, game::Spinner& spinner, const SpinnerLooks& looks) {
  MakeShape(root, "LevelBadge", kLabelPlace + Vec3{0.0f, 0.0f, 0.02f}, ShapeKind::Capsule,
            kBadgeSize, looks.badge);
  SceneObject& label = root.AddChild("LevelText");
  label.transform().SetLocalPosition(kLabelPlace);
  auto& text = label.AddComponent<engine::TextLabel>("Lvl 1");
  text.SetSize(kLabelSize);
  text.SetColor(theme::kInk);
  spinner.levelText = &text;
}

engine::Template SpinnerTemplate(std::shared_ptr<const SpinnerLooks> looks) {
  return engine::Template("Spinner", [looks](SceneObject& root) {
    root.AddComponent<engine::SoundSource>().SetClip(kLandingClip);
    auto& spinner = root.AddComponent<game::Spinner>();
    SceneObject& model = root.AddChild("Model");
    model.transform().SetLocalPosition(kModelPlace);
    spinner.model = &model;
    auto basic = BuildLevelModels(model, false, *looks);
    auto space = BuildLevelModels(model, true, *looks);
    for (int map = 1; map <= game::GameController::kMapCount; ++map) {
      spinner.spinnerModels.push_back({map, map - 1 == kSpaceMapEntry ? space : basic});
    }
    SceneObject& character = root.AddChild("Character");
    spinner.character = &character;
    for (std::size_t id = 0; id < CharacterSkinLooks().size(); ++id) {
      BuildSkin(character, id, *looks);
    }
    spinner.mats = looks->characterMats;
    BuildLevelLabel(root, spinner, *looks);
    spinner.speedIcon = SpeedIconTemplate();
  });
}

engine::Template MergeEffectTemplate() {
  return engine::Template("MergeEffect", [](SceneObject& root) {
    MakeShape(root, "Flash", {0.0f, 0.0f, kEffectDepth}, ShapeKind::Circle,
              {kFlashSize, kFlashSize}, MakeMaterial(theme::kFlash))
        .GetComponent<engine::ShapeRenderer>()
        ->SetSortingOrder(kEffectOrder);
    for (int i = 0; i < kSparkCount; ++i) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSparkCount;
      Vec3 place{kSparkRing * std::cos(angle), kSparkRing * std::sin(angle), kEffectDepth};
      const Color& color = theme::kSparks[static_cast<std::size_t>(i) % theme::kSparks.size()];
      MakeShape(root, "Spark", place, ShapeKind::Circle, {kSparkSize, kSparkSize},
                MakeMaterial(color, PatternKind::None, theme::kLit))
          .GetComponent<engine::ShapeRenderer>()
          ->SetSortingOrder(kEffectOrder + 1);
    }
    // The burst grows out of the merge and flings its sparks apart.
    root.transform().SetLocalScale(Vec3::One() * kBurstStartScale);
    engine::Scale(root, Vec3::One() * kBurstEndScale, kBurstSeconds);
  });
}

void BuildSlot(SceneObject& area, int index, const engine::Template& spinner,
               game::GameController& controller) {
  const std::size_t row = static_cast<std::size_t>(index) / kColumnX.size();
  const std::size_t column = static_cast<std::size_t>(index) % kColumnX.size();
  SceneObject& slot = area.AddChild("SpinnerPlace " + std::to_string(index));
  slot.transform().SetLocalPosition({kColumnX[column], kRowY[row], kRowZ[row]});
  auto& place = slot.AddComponent<game::SpinnerPlace>();
  place.spinnerPrefab = spinner;
  const Vec3 plate = kPlatePlace;
  SceneObject& basic = MakeShape(slot, "BasicPlace", plate, ShapeKind::RoundedBox, kPlateSize,
                                 MakeMaterial(theme::kPad, PatternKind::None, theme::kTile), 0.2f);
  SceneObject& special =
      MakeShape(slot, "AdvPlace", plate, ShapeKind::RoundedBox, kPlateSize,
                MakePatterned(theme::kSpacePad, PatternKind::Dots, theme::kStars, 0.3f, theme::kTile),
                0.2f);
  place.basicPlace = &basic;
  place.advPlace = &Hidden(special);
  controller.spinnerPlaces.push_back(&place);
}

}  // namespace

void BuildSpinnerArea(engine::Scene& scene, game::GameController& controller) {
  const engine::Template spinner = SpinnerTemplate(MakeLooks());
  SceneObject& area = scene.CreateObject("SpinnerPlaces");
  constexpr int kSlotCount = static_cast<int>(kColumnX.size() * kRowY.size());
  for (int index = 0; index < kSlotCount; ++index) BuildSlot(area, index, spinner, controller);
  controller.particle = MergeEffectTemplate();
}

}  // namespace content
