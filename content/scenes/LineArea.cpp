#include "content/scenes/LineArea.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/Theme.h"
#include "content/scenes/Widgets.h"
#include "engine/audio/SoundSource.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Template.h"
#include "game/floor/Box.h"
#include "game/floor/CandyBase.h"
#include "game/floor/Fabric.h"
#include "game/floor/Knife.h"
#include "game/floor/MapLook.h"
#include "game/floor/SellBoxButton.h"

namespace content {
namespace {

using engine::Color;
using engine::PatternKind;
using engine::SceneObject;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

constexpr int kMaps = game::GameController::kMapCount;
constexpr int kCandyLevels = 3;

// World layout. The camera shows x -7.5 to -0.2; the line takes the band y 0.5 to 3.8, above
// the spinner slots. Nearer things have smaller z.
//
// The blade's cut plane. The line spawns each part 5 units along x from its slot object, so the
// slot objects stand 5 units left of the cut, off screen, and their candy bars reach the cut.
constexpr float kCutX = -3.6f;
constexpr float kSlotReach = 5.0f;
constexpr float kBeltY = 2.5f;
// Candy and parts share one depth, between the boxes' back and front walls.
constexpr float kLineZ = 0.5f;
constexpr float kBeltZ = 0.8f;
constexpr float kBladeZ = 0.3f;
constexpr float kLabelZ = -1.0f;

// The slots' parent lies on its back: the line lays further slots out along local z, which this
// turn stands up as lanes above and below the first one.
constexpr Vec3 kSlotsTurn{-90.0f, 0.0f, 0.0f};
constexpr Vec2 kCandyBarSize{4.0f, 0.4f};
constexpr float kCandyBarCentre = kSlotReach - kCandyBarSize.x * 0.5f;

constexpr Vec2 kBeltSize{4.9f, 1.55f};
constexpr float kBeltCentreX = kCutX - kBeltSize.x * 0.5f + 0.1f;
// One stripe repeat per world unit: the stripes move with the candy, one unit per second.
constexpr float kBeltStripeRepeat = 1.0f;
// Each map's rails are its belt colour lightened.
constexpr float kRailLightening = 0.45f;

// Candy level 2 is striped, level 3 dotted.
constexpr std::array<PatternKind, kCandyLevels> kCandyPatterns{
    PatternKind::None, PatternKind::Stripes, PatternKind::Dots};

// A part is a slice of the bar: as tall as the bar, one unit thick before the line scales it to
// half the advance. Its body stops on a box's walls and floor, bounces a little off them and
// piles up on the other slices.
constexpr Vec2 kPartSize{kCandyBarSize.y, 1.0f};
constexpr float kPartBounce = 0.35f;
constexpr engine::Shading kSliceLight{0.5f, 0.035f, {0.25f, 0.05f, 0.15f, 0.7f}, {}, 0.0f, {}};

// The box queue, front box first. Three boxes: enough for the queue to show the next box type
// before it arrives. The front box stands under the parts' fall; the others wait under the belt.
constexpr int kQueueLength = 3;
constexpr Vec3 kQueueOrigin{-1.85f, 1.15f, kLineZ};
constexpr float kQueueSpacing = 2.35f;
constexpr Vec2 kBoxSize{2.0f, 1.2f};
constexpr float kWallThickness = 0.12f;
// The invisible solid of each side wall reaches this far out from the wall's inner face: as
// thick as a part, so that a heap cannot press a part through it, and short of the next box.
constexpr float kWallSolidThickness = 0.4f;
// The front wall is low, so the slices inside show above it; they rest on an inner floor.
constexpr float kBoxFrontHeight = 0.5f;
constexpr float kInnerFloorHeight = 0.4f;
constexpr float kBoxDepth = 0.45f;
// A basic box takes a little of its map's first candy colour.
constexpr float kMapTint = 0.3f;
constexpr float kInsideShade = 0.7f;

// The lid waits above the front box; at a sale it dips, slams onto the box top and rises again.
// Its rest is local y 1.5, and its slam (-0.7) lands on the box top.
constexpr Vec3 kLidStation{kQueueOrigin.x, kQueueOrigin.y + kBoxSize.y * 0.5f + 0.7f, 0.0f};
constexpr float kLidRestY = 1.5f;
constexpr Vec2 kLidSize{2.3f, 0.26f};
constexpr float kLidRodLength = 0.6f;


// Labels and popups, in the line's frame (the line's object stands at the world origin).
constexpr Vec3 kLimitTextPlace{kQueueOrigin.x, 0.36f, kLabelZ};
// Above the belt's far end, clear of the swinging arm.
constexpr Vec3 kIncomePlace{-6.4f, 3.85f, kLabelZ};
constexpr Vec3 kFullWarningPlace{kQueueOrigin.x, 1.35f, kLabelZ - 0.2f};
// The part-value popup: the line shifts it by 0.75 to 1.25 along x and -0.5 to 1.5 along y.
constexpr Vec3 kPlusOnePlace{-3.05f, 2.0f, kLabelZ};
constexpr Vec3 kGainPlace{kQueueOrigin.x, 2.2f, kLabelZ - 0.2f};

// Blades, one per blade skin id: 0 swings an arm down from the left, 1 tilts a cleaver from
// above the cut, 2 slides a guillotine up and down. Each model is turned so that its strokes
// (about its x axis, or along its z axis) show in the screen's plane.
constexpr Vec3 kSwingPivot{-7.1f, 3.35f, kBladeZ};
constexpr Vec3 kSwingFrame{0.0f, -90.0f, 0.0f};
constexpr float kSwingArmLength = 3.5f;
constexpr Vec3 kTiltPivot{kCutX + 0.05f, 3.55f, kBladeZ};
constexpr Vec3 kTiltFrame{0.0f, 90.0f, 0.0f};
constexpr float kTiltRest = -5.0f;
constexpr Vec3 kSlideTop{kCutX + 0.05f, 5.3f, kBladeZ};
constexpr Vec3 kSlideFrame{-90.0f, 0.0f, 0.0f};
constexpr float kSlideRest = -1.1f;
constexpr float kBladeVolume = 0.35f;

// Interface: the big sell button sits at the bottom, right of centre; the top variant, for the
// other bottom-panel layout, waits hidden under the progress panel.
constexpr Place kSellBigPlace{{0.5f, 0.0f}, {380.0f, 640.0f}, {300.0f, 150.0f}};
constexpr Place kSellTopPlace{{1.0f, 1.0f}, {-190.0f, -660.0f}, {300.0f, 130.0f}};
constexpr std::string_view kMainCanvasTag = "MainCanvas";

Color Mix(Color a, Color b, float share) {
  return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share, 1.0f};
}

Color Shade(Color c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Candy looks shared by the bars and their slices.
struct CandyLooks {
  std::array<std::array<MaterialPtr, kCandyLevels>, kMaps> byMap;
};

CandyLooks MakeCandyLooks() {
  CandyLooks looks;
  for (int map = 0; map < kMaps; ++map) {
    for (int level = 0; level < kCandyLevels; ++level) {
      looks.byMap[map][level] =
          MakePatterned(theme::kCandyColors[map][level], kCandyPatterns[level], theme::kCandyPattern, 0.35f, theme::kSoftSolid);
    }
  }
  return looks;
}

// A slot: its candy component and one bar per map and level, all hidden until Init shows one.
void BuildSlot(SceneObject& slot, const CandyLooks& looks) {
  auto& base = slot.AddComponent<game::CandyBase>();
  for (int map = 0; map < kMaps; ++map) {
    game::CandyObjs entry;
    entry.mapID = map + 1;
    for (int level = 0; level < kCandyLevels; ++level) {
      SceneObject& bar =
          MakeShape(slot, "Candy_" + std::to_string(map + 1) + "_" + std::to_string(level + 1),
                    {kCandyBarCentre, 0.0f, 0.0f}, ShapeKind::RoundedBox, kCandyBarSize,
                    looks.byMap[map][level], 0.16f);
      bar.SetActive(false);
      entry.candyObjs.emplace_back(bar);
    }
    base.candyObjs.push_back(std::move(entry));
  }
}

// A slice's own look: the bar's, with a dark edge so the slices in a box read one by one.
MaterialPtr SliceMaterial(const MaterialPtr& bar) {
  auto slice = std::make_shared<engine::Material>(*bar);
  slice->SetShading(kSliceLight);
  return slice;
}

void BuildPartTemplates(game::Fabric& line, const CandyLooks& looks) {
  for (int map = 0; map < kMaps; ++map) {
    game::CandyPartObjs entry;
    entry.mapID = map + 1;
    for (int level = 0; level < kCandyLevels; ++level) {
      MaterialPtr material = SliceMaterial(looks.byMap[map][level]);
      entry.candyObjs.emplace_back(
          "CandyPart_" + std::to_string(map + 1) + "_" + std::to_string(level + 1),
          [material](SceneObject& part) {
            part.SetTag("CandyPart");
            // Turned a quarter: the slice's local y, which the line scales, runs along x.
            part.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
            AddShape(part, ShapeKind::RoundedBox, kPartSize, material, 0.1f);
            auto& body = part.AddComponent<engine::RigidBody>();
            body.radius = kPartSize.x * 0.5f;
            body.bounciness = kPartBounce;
            body.touchesBodies = true;
          });
    }
    line.candyObjs.push_back(std::move(entry));
  }
}

// The belt and its rails take the current map's look on their first frame (MapLook).
void BuildBelt(engine::Scene& scene, game::Fabric& line) {
  SceneObject& belt = scene.CreateObject("Belt");
  belt.transform().SetPosition({kBeltCentreX, kBeltY, kBeltZ});
  std::vector<MaterialPtr> surfaces;
  std::vector<MaterialPtr> rails;
  for (const Color& color : theme::kBeltColors) {
    surfaces.push_back(MakePatterned(color, PatternKind::Stripes, theme::kBeltStripes,
                                     kBeltStripeRepeat, theme::kLit));
    rails.push_back(MakeMaterial(Mix(color, Color::White(), kRailLightening), PatternKind::None,
                                 theme::kSolid));
  }
  auto mapLook = [](SceneObject& object, engine::ShapeRenderer& shape,
                    const std::vector<MaterialPtr>& materials) {
    auto& look = object.AddComponent<game::MapLook>();
    look.target = &shape;
    look.materials = materials;
  };
  // A growing texture offset carries the pattern towards the surface's own -x; turned half
  // round, the surface runs towards the blade with the candy.
  SceneObject& surface = belt.AddChild("Surface");
  surface.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  line.bantMR = &AddShape(surface, ShapeKind::RoundedBox, kBeltSize, surfaces.front(), 0.2f);
  mapLook(surface, *line.bantMR, surfaces);
  float railY = kBeltSize.y * 0.5f;
  SceneObject& top = MakeShape(belt, "RailTop", {0.0f, railY, -0.05f}, ShapeKind::RoundedBox,
                               {kBeltSize.x + 0.1f, 0.14f}, rails.front(), 0.07f);
  SceneObject& bottom = MakeShape(belt, "RailBottom", {0.0f, -railY, -0.05f}, ShapeKind::RoundedBox,
                                  {kBeltSize.x + 0.1f, 0.14f}, rails.front(), 0.07f);
  SceneObject& roller =
      MakeShape(belt, "EndRoller", {kBeltSize.x * 0.5f, 0.0f, -0.06f}, ShapeKind::Capsule,
                {0.28f, kBeltSize.y + 0.1f}, rails.front(), 0.14f);
  for (SceneObject* rail : {&top, &bottom, &roller}) {
    mapLook(*rail, *rail->GetComponent<engine::ShapeRenderer>(), rails);
  }
}

void BuildSlots(engine::Scene& scene, game::Fabric& line, const CandyLooks& looks) {
  SceneObject& slots = scene.CreateObject("Slots");
  slots.transform().SetPosition({kCutX - kSlotReach, kBeltY, kLineZ});
  slots.transform().SetLocalEulerAngles(kSlotsTurn);
  SceneObject& first = slots.AddChild("Candy");
  BuildSlot(first, looks);
  line.candy = &first;
  line.candyCopy =
      engine::Template("Candy", [looks](SceneObject& slot) { BuildSlot(slot, looks); });
}

// One box of the queue, its number label first among its labels (the start numbering finds it
// that way).
SceneObject& BuildBox(SceneObject& queue, int index, const std::vector<game::BoxMats>& mats,
                      const MaterialPtr& bonus, const MaterialPtr& plat) {
  SceneObject& root = queue.AddChild("Box" + std::to_string(index));
  root.transform().SetLocalPosition({-kQueueSpacing * static_cast<float>(index), 0.0f, 0.0f});
  auto& box = root.AddComponent<game::Box>();
  box.boxMats = mats;
  box.specialMat = bonus;
  box.platiniumMat = plat;
  const MaterialPtr& outside = mats.front().originalOutside;
  const MaterialPtr& inside = mats.front().originalInside;

  float halfWidth = kBoxSize.x * 0.5f;
  box.objsInside.emplace_back(MakeShape(root, "Back", {0.0f, 0.0f, kBoxDepth},
                                        ShapeKind::RoundedBox, kBoxSize, inside, 0.1f));
  float frontY = (kBoxFrontHeight - kBoxSize.y) * 0.5f;
  box.objs.emplace_back(MakeShape(root, "Front", {0.0f, frontY, -kBoxDepth}, ShapeKind::RoundedBox,
                                  {kBoxSize.x + 0.1f, kBoxFrontHeight}, outside, 0.1f));
  for (float side : {-1.0f, 1.0f}) {
    box.objs.emplace_back(MakeShape(
        root, side < 0.0f ? "RimLeft" : "RimRight", {side * halfWidth, 0.0f, -kBoxDepth + 0.01f},
        ShapeKind::RoundedBox, {kWallThickness + 0.04f, kBoxSize.y}, outside, 0.05f));
  }

  SceneObject& paper =
      MakeShape(root, "Paper", {0.0f, frontY, -kBoxDepth - 0.05f}, ShapeKind::RoundedBox,
                {0.95f, 0.36f}, MakeMaterial(theme::kPaper, PatternKind::None, theme::kSoftSolid), 0.08f);
  box.paper = &paper;
  box.boxNumber = &MakeWorldLabel(paper, "Number", {0.0f, 0.0f, -0.05f}, "#1", 0.28f, theme::kInk);

  SceneObject& bonusMark =
      Hidden(MakeShape(root, "SellText", {0.62f, 0.42f, -kBoxDepth - 0.1f}, ShapeKind::Circle,
                       {0.5f, 0.5f}, MakeMaterial(theme::kBonusMark, PatternKind::None, theme::kSolid)));
  MakeWorldLabel(bonusMark, "Label", {0.0f, 0.0f, -0.05f}, "x2", 0.26f, Color::White());
  box.sellText = &bonusMark;
  SceneObject& platMark =
      Hidden(MakeShape(root, "PlatText", {0.0f, frontY, -kBoxDepth - 0.1f}, ShapeKind::RoundedBox,
                       {0.95f, 0.36f}, MakeMaterial(theme::kPlatinum, PatternKind::None, theme::kSolid), 0.08f));
  MakeWorldLabel(platMark, "Label", {0.0f, 0.0f, -0.05f}, "x5", 0.28f, Color::White());
  box.platText = &platMark;

  // The walls and floor the parts fall onto.
  auto solid = [&](const char* name, Vec2 centre, Vec2 size) {
    SceneObject& wall = root.AddChild(name);
    auto& collider = wall.AddComponent<engine::BoxCollider>();
    collider.center = centre;
    collider.size = size;
  };
  solid("Floor", {0.0f, -kBoxSize.y * 0.5f + kInnerFloorHeight * 0.5f},
        {kBoxSize.x, kInnerFloorHeight});
  float wallMiddle = halfWidth - kWallThickness + kWallSolidThickness * 0.5f;
  solid("WallLeft", {-wallMiddle, 0.0f}, {kWallSolidThickness, kBoxSize.y});
  solid("WallRight", {wallMiddle, 0.0f}, {kWallSolidThickness, kBoxSize.y});
  return root;
}

void BuildBoxes(engine::Scene& scene, game::Fabric& line) {
  std::vector<game::BoxMats> mats;
  for (int map = 0; map < kMaps; ++map) {
    Color outside = Mix(theme::kKraft, theme::kCandyColors[map][0], kMapTint);
    mats.push_back({map + 1, MakeMaterial(Shade(outside, kInsideShade)),
                    MakeMaterial(outside, PatternKind::None, theme::kSolid)});
  }
  MaterialPtr bonus = MakePatterned(theme::kBonus, PatternKind::Stripes, {1.0f, 1.0f, 1.0f, 0.3f}, 0.5f, theme::kLit);
  MaterialPtr plat = MakePatterned(theme::kPlatinumBox, PatternKind::Dots, {1.0f, 1.0f, 1.0f, 0.6f}, 0.5f, theme::kLit);

  SceneObject& queue = scene.CreateObject("BoxQueue");
  queue.transform().SetPosition(kQueueOrigin);
  for (int i = 0; i < kQueueLength; ++i)
    line.boxes.emplace_back(BuildBox(queue, i, mats, bonus, plat));

  SceneObject& station = scene.CreateObject("LidStation");
  station.transform().SetPosition(kLidStation);
  SceneObject& lid = MakeShape(station, "BoxCloser", {0.0f, kLidRestY, 0.0f}, ShapeKind::RoundedBox,
                               kLidSize, MakeMaterial(theme::kLid, PatternKind::None, theme::kSolid), 0.1f);
  MakeShape(lid, "Tape", {0.0f, 0.0f, -0.01f}, ShapeKind::Box, {0.4f, kLidSize.y},
            MakeMaterial(theme::kTape));
  // The press rod the lid hangs from, so it reads as the box closer over the front box.
  MakeShape(lid, "Rod", {0.0f, kLidRodLength * 0.5f, 0.02f}, ShapeKind::RoundedBox,
            {0.14f, kLidRodLength}, MakeMaterial(theme::kMachine, PatternKind::None, theme::kSolid),
            0.05f);
  line.boxCloser = &lid;

  SceneObject& closed =
      Hidden(MakeShape(line.object(), "ClosedBox", {kQueueOrigin.x, kQueueOrigin.y, 0.0f},
                       ShapeKind::RoundedBox, kBoxSize,
                       MakeMaterial(theme::kKraft, PatternKind::None, theme::kSolid), 0.1f));
  MakeShape(closed, "Lid", {0.0f, kBoxSize.y * 0.5f - 0.08f, -0.01f}, ShapeKind::RoundedBox,
            {kBoxSize.x + 0.1f, 0.2f}, MakeMaterial(theme::kLid, PatternKind::None, theme::kSolid), 0.08f);
  MakeShape(closed, "Tape", {0.0f, 0.0f, -0.02f}, ShapeKind::Box, {0.4f, kBoxSize.y},
            MakeMaterial(theme::kTape));
  line.closedBox = &closed;
}

game::Knife& AddKnife(SceneObject& model, game::KnifeType type, const char* clip) {
  auto& knife = model.AddComponent<game::Knife>();
  knife.type = static_cast<int>(type);
  auto& sound = model.AddComponent<engine::SoundSource>();
  sound.SetClip(clip);
  sound.SetVolume(kBladeVolume);
  return knife;
}

SceneObject& BuildSwingBlade(SceneObject& blades) {
  SceneObject& model = blades.AddChild("SwingBlade");
  model.transform().SetPosition(kSwingPivot);
  model.transform().SetLocalEulerAngles(kSwingFrame);
  auto& knife = AddKnife(model, game::KnifeType::Swing, "BladeSwing");
  SceneObject& arm = model.AddChild("LaserBase");
  MakeShape(arm, "Arm", {kSwingArmLength * 0.5f, 0.0f, 0.0f}, ShapeKind::RoundedBox,
            {kSwingArmLength, 0.12f}, MakeMaterial(theme::kMachine, PatternKind::None, theme::kSolid),
            0.06f);
  MakeShape(arm, "Hub", {0.0f, 0.0f, -0.01f}, ShapeKind::Circle, {0.36f, 0.36f},
            MakeMaterial(theme::kSteelEdge));
  // A cleaver hanging from the arm's end: a broad steel face, a bright edge at the cut, rivets.
  MakeShape(arm, "Blade", {kSwingArmLength, -0.8f, 0.01f}, ShapeKind::RoundedBox, {0.46f, 1.4f},
            MakeMaterial(theme::kSteel, PatternKind::None, theme::kSolid), 0.08f);
  MakeShape(arm, "Edge", {kSwingArmLength, -1.44f, 0.0f}, ShapeKind::RoundedBox, {0.44f, 0.12f},
            MakeMaterial(theme::kWhite), 0.05f);
  for (float y : {-0.28f, -0.5f}) {
    MakeShape(arm, "Rivet", {kSwingArmLength, y, 0.0f}, ShapeKind::Circle, {0.1f, 0.1f},
              MakeMaterial(theme::kSteelEdge, PatternKind::None, theme::kLit));
  }
  knife.laserBase = &arm;
  arm.transform().SetRotation(knife.StrokeRotation(game::Knife::SwingRestAngle(false)));
  return model;
}

SceneObject& BuildTiltBlade(SceneObject& blades) {
  SceneObject& model = blades.AddChild("TiltBlade");
  model.transform().SetPosition(kTiltPivot);
  model.transform().SetLocalEulerAngles(kTiltFrame);
  auto& knife = AddKnife(model, game::KnifeType::Tilt, "BladeTilt");
  SceneObject& cleaver = model.AddChild("LaserBase");
  MakeShape(cleaver, "Cleaver", {0.0f, -1.0f, 0.0f}, ShapeKind::RoundedBox, {0.5f, 1.7f},
            MakeMaterial(theme::kSteel), 0.08f);
  MakeShape(cleaver, "Edge", {-0.2f, -1.0f, -0.01f}, ShapeKind::Box, {0.1f, 1.6f},
            MakeMaterial(theme::kSteelEdge));
  MakeShape(cleaver, "Hub", {0.0f, 0.0f, -0.02f}, ShapeKind::Circle, {0.34f, 0.34f},
            MakeMaterial(theme::kMachine));
  knife.laserBase = &cleaver;
  cleaver.transform().SetRotation(knife.StrokeRotation(kTiltRest));
  return model;
}

SceneObject& BuildSlideBlade(SceneObject& blades) {
  SceneObject& model = blades.AddChild("SlideBlade");
  model.transform().SetPosition(kSlideTop);
  model.transform().SetLocalEulerAngles(kSlideFrame);
  auto& knife = AddKnife(model, game::KnifeType::Slide, "BladeSlide");
  SceneObject& guillotine = model.AddChild("LaserBase");
  guillotine.transform().SetLocalPosition({0.0f, 0.0f, kSlideRest});
  MakeShape(guillotine, "Blade", {}, ShapeKind::RoundedBox, {0.34f, 1.5f},
            MakePatterned(theme::kSteel, PatternKind::Stripes, {1.0f, 1.0f, 1.0f, 0.35f}, 0.2f, theme::kSolid), 0.05f);
  MakeShape(guillotine, "Weight", {0.0f, 0.0f, 0.9f}, ShapeKind::RoundedBox, {0.6f, 0.3f},
            MakeMaterial(theme::kMachine), 0.08f);
  knife.laserBase = &guillotine;
  return model;
}

void BuildBlades(engine::Scene& scene, game::Fabric& line) {
  SceneObject& blades = scene.CreateObject("Blades");
  line.blades.emplace_back(BuildSwingBlade(blades));
  line.blades.emplace_back(BuildTiltBlade(blades));
  line.blades.emplace_back(BuildSlideBlade(blades));
  // Skin 0 shows until the controller picks the stored blade skin.
  line.knife = line.blades.front();
  for (std::size_t i = 1; i < line.blades.size(); ++i) line.blades[i]->SetActive(false);
}

void BuildLabelsAndPopups(game::Fabric& line) {
  SceneObject& self = line.object();
  // The box's count on a dark tag, so it reads over the slot tiles it overlaps.
  line.limitText =
      &MakeWorldLabel(self, "LimitText", kLimitTextPlace, "0/10", 0.28f, theme::kInkOnDark);
  MakeShape(line.limitText->object(), "Tag", {0.0f, 0.0f, 0.01f}, ShapeKind::Capsule, {1.0f, 0.36f},
            MakeMaterial(theme::kInk, PatternKind::None, theme::kSoftSolid));
  line.incomeValue = &MakeWorldLabel(self, "IncomeValue", kIncomePlace, "$0.00/s", 0.36f, theme::kInk);
  line.fullWarning = &Hidden(
      MakeWorldText(self, "FullWarning", kFullWarningPlace, "UI.Full", 0.5f, theme::kWarn).object());
  line.plusOneAnim = engine::Template("PlusOne", [](SceneObject& popup) {
    popup.transform().SetLocalPosition(kPlusOnePlace);
    MakeWorldLabel(popup, "Value", {}, "+$0.10", 0.3f, theme::kMoney);
    MakeWorldCoin(popup, "Coin", {-0.7f, 0.0f, 0.0f}, 0.3f);
  });
  line.gainMoneyAnim = engine::Template("GainMoney", [](SceneObject& popup) {
    popup.transform().SetLocalPosition(kGainPlace);
    MakeWorldLabel(popup, "Amount", {}, "$0", 0.55f, theme::kMoney);
    MakeWorldCoin(popup, "Coin", {-1.0f, 0.0f, 0.0f}, 0.5f);
  });
  // The challenge popup is set by the rewards area.
  // Map 5's starry backdrop behind the line (map 2's with the space switch).
  SceneObject& plane5 =
      Hidden(MakeShape(self, "Plane5", {-3.85f, 2.15f, 4.5f}, ShapeKind::Box, {8.0f, 3.7f},
                       MakePatterned(theme::kSpaceBackdrop, PatternKind::Dots, theme::kStars, 0.6f)));
  line.plane5 = &plane5;
}

SceneObject* FindInterfaceCanvas(engine::Scene& scene) {
  if (SceneObject* tagged = scene.FindByTag(kMainCanvasTag, true)) return tagged;
  return scene.FindByName("Interface", true);
}

engine::Button& BuildSellButton(SceneObject& canvas, game::GameController& controller,
                                game::Fabric& line, const char* name, const Place& place) {
  engine::Button& button = MakeButton(canvas, name, place, theme::kWhite, "", 48.0f);
  auto& view = button.object().AddComponent<game::SellBoxButton>();
  view.fabric = &line;
  view.button = &button;
  view.amountText = button.object().GetComponentInChildren<engine::Text>();
  if (engine::Text* price = view.amountText.get()) {
    price->SetColor(theme::kInk);
    // Room for the word above the price.
    engine::Vec3 at = price->object().transform().localPosition();
    price->object().transform().SetLocalPosition({at.x, at.y - 18.0f, at.z});
  }
  engine::Text& word =
      MakeText(button.object(), "Sell", {{0.5f, 1.0f}, {0.0f, -34.0f}, {260.0f, 50.0f}},
               "Buttons.Sell", 34.0f, theme::kInk);
  word.SetBold(true);
  engine::Ref<game::GameController> hub(controller);
  engine::Ref<engine::Button> pressed(button);
  button.onClick.AddListener(
      [hub, pressed] {
        if (game::GameController* target = hub.get()) target->SellBox(pressed);
      },
      engine::Ref<engine::Component>(button));
  return button;
}

}  // namespace

void BuildLineArea(engine::Scene& scene, game::GameController& controller) {
  SceneObject& self = scene.CreateObject("Fabric");
  self.SetTag(std::string(game::Fabric::kTag));
  auto& line = self.AddComponent<game::Fabric>();
  controller.fabric = &line;
  CandyLooks looks = MakeCandyLooks();
  BuildBelt(scene, line);
  BuildSlots(scene, line, looks);
  BuildPartTemplates(line, looks);
  BuildBoxes(scene, line);
  BuildBlades(scene, line);
  BuildLabelsAndPopups(line);
}

void BuildLineInterface(engine::Scene& scene, game::GameController& controller) {
  game::Fabric* line = controller.fabric.get();
  SceneObject* canvas = FindInterfaceCanvas(scene);
  if (line == nullptr || canvas == nullptr) return;
  canvas->SetTag(std::string(kMainCanvasTag));
  line->sellButtonBig =
      &BuildSellButton(*canvas, controller, *line, "SellButtonBig", kSellBigPlace);
  engine::Button& top = BuildSellButton(*canvas, controller, *line, "SellButtonTop", kSellTopPlace);
  top.object().SetActive(false);
  line->sellButtonTop = &top;
  // The bottom menu picks the button in use; the big one is its default.
  line->sellButton = line->sellButtonBig;
}

}  // namespace content
