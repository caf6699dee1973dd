/*
 * Builds a small playable scene in code, with a controller, managers, a canvas and one complete
 * cutting line, on top of scripted services. The constructor fills the services and the store,
 * starts the engine and then loads the scene through Build. Build creates the controller and the
 * line before the other build steps, since those hang their objects, templates and labels on
 * fabric_. Tests then move time on with Step, Wait or StepToNextCut and read the result through
 * the accessors, which look things up in the line at each call.
 */
#include "tests/game/floor/LineWorld.h"

#include <map>

#include "engine/physics/RigidBody.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Achivement.h"
#include "game/UI/StatManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/floor/CandyBase.h"
#include "game/logistics/PlatinumBoxItem.h"
#include "game/logistics/WarehouseBoxes.h"
#include "tests/support/RemoteConfigWith.h"

namespace line_test {
namespace {

// Taken from the controller so that slots, parts and box materials cover each of its maps.
constexpr int kMaps = game::GameController::kMapCount;
constexpr int kLevels = 3;

// The material carries nothing but a name, which is enough to tell which one a box shows.
std::shared_ptr<engine::Material> Named(const std::string& name) {
  auto material = std::make_shared<engine::Material>();
  material->SetName(name);
  return material;
}

// Returns its argument so that an object can be created, hidden and stored in one expression.
engine::SceneObject& Hidden(engine::SceneObject& object) {
  object.SetActive(false);
  return object;
}

// Entry i holds map i + 1 and model j holds level j + 1, so level 2 of map 5 is
// candyObjs[4].candyObjs[1]. All models start hidden, so a model that is seen later was switched
// on by the game code.
void FillSlot(engine::SceneObject& slot) {
  auto& base = slot.AddComponent<game::CandyBase>();
  for (int map = 1; map <= kMaps; ++map) {
    game::CandyObjs entry{map, {}};
    for (int level = 1; level <= kLevels; ++level) {
      engine::SceneObject& model =
          slot.AddChild("Model " + std::to_string(map) + "-" + std::to_string(level));
      entry.candyObjs.emplace_back(Hidden(model));
    }
    base.candyObjs.push_back(std::move(entry));
  }
}

// The label sits on a child, and LastPopupText searches the popup's children for it.
engine::Template PopupTemplate(const std::string& name) {
  return engine::Template(name, [](engine::SceneObject& popup) {
    popup.AddChild("Text").AddComponent<engine::TextLabel>();
  });
}

}  // namespace

LineWorld::LineWorld(LineOptions options) : options_(std::move(options)) {
  engine::Services services;
  auto scriptedAds = std::make_unique<ScriptedAds>();
  // The raw pointer is taken before ownership moves into the services, so that tests can still
  // script and read the fake. It is valid as long as the engine that receives the services; the
  // same holds for random and analytics below.
  ads = scriptedAds.get();
  services.ads = std::move(scriptedAds);
  auto scripted = std::make_unique<ScriptedRandom>();
  random = scripted.get();
  services.random = std::move(scripted);
  auto recording = std::make_unique<RecordingAnalytics>();
  analytics = recording.get();
  services.analytics = std::move(recording);
  services.remoteConfig = testing_support::RemoteConfigWith(options_.switches, options_.adSettings);
  // With firstStart set, the key is left as the test's own store has it.
  if (!options_.firstStart) options_.store->SetInt("IsFirstStart", 0);
  // The controller's start shows the chosen blade.
  if (!options_.store->HasKey("BladeSkinID")) {
    // A BladeSkinID already in the store wins over options_.blade here, though BuildBlade still
    // selects options_.blade while the scene is being built.
    options_.store->SetInt("BladeSkinID", static_cast<int>(options_.blade));
  }
  // The last use of options_.store: it is moved away here, so any value the scene must find has to
  // be written above.
  services.store = std::move(options_.store);
  // The engine is created in place only now because it needs the finished services.
  test_.emplace(std::move(services));
  test_->LoadScene([this](engine::Scene& scene) { Build(scene); });
}

void LineWorld::Build(engine::Scene& scene) {
  controller_ = &scene.CreateObject("GameController").AddComponent<game::GameController>();
  engine::SceneObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<game::GameManager>();
  currency_ = &managers.AddComponent<game::CurrencyManager>();
  managers.AddComponent<game::UpgradeManager>();
  managers.AddComponent<game::StatManager>();

  canvas = &scene.CreateObject("Canvas");
  canvas->SetTag("MainCanvas");
  canvas->AddComponent<engine::Canvas>();
  sellButton = &canvas->AddChild("SellButton").AddComponent<engine::Button>();

  fabric_ = &scene.CreateObject("Fabric").AddComponent<game::Fabric>();
  controller_->fabric = fabric_;
  // The line and the tests share this one button, so a lock set during a sale can be read from
  // sellButton.
  fabric_->sellButton = sellButton;
  controller_->platBoxPrefab = engine::Template(
      "PlatBox", [](engine::SceneObject& popup) { popup.AddComponent<game::PlatinumBoxItem>(); });
  warehouse = &scene.CreateObject("Warehouse");
  warehouse->transform().SetPosition({10.0f, 2.0f, 0.0f});
  warehouse->AddComponent<game::WarehouseBoxes>();

  // These steps write into fabric_ and so must come after the line is created above.
  BuildSlot(scene);
  BuildParts();
  BuildBoxes(scene);
  BuildBlade(scene);
  BuildLabels();
}

void LineWorld::BuildSlot(engine::Scene& scene) {
  engine::SceneObject& slots = scene.CreateObject("Slots");
  engine::SceneObject& candy = slots.AddChild("Candy");
  FillSlot(candy);
  fabric_->candy = &candy;
  // The template is filled by the same function as the slot in the scene, so copies made from it
  // have the same maps and levels.
  fabric_->candyCopy = engine::Template("Candy", [](engine::SceneObject& slot) { FillSlot(slot); });
}

void LineWorld::BuildParts() {
  for (int map = 1; map <= kMaps; ++map) {
    game::CandyPartObjs entry{map, {}};
    for (int level = 1; level <= kLevels; ++level) {
      // Parts are templates, not objects: the scene holds no part until one is instantiated, by
      // the line or by SpawnLoosePart.
      entry.candyObjs.emplace_back("Part " + std::to_string(map) + "-" + std::to_string(level),
                                   [](engine::SceneObject& part) {
                                     part.SetTag("CandyPart");
                                     // Without gravity a part does not fall by itself, so a test
                                     // finds it where the game or the test put it.
                                     part.AddComponent<engine::RigidBody>().useGravity = false;
                                   });
    }
    fabric_->candyObjs.push_back(std::move(entry));
  }
}

void LineWorld::BuildBoxes(engine::Scene& scene) {
  // One pair of materials for each map, made once; the three boxes get the same list.
  std::vector<game::BoxMats> mats;
  for (int map = 1; map <= kMaps; ++map) {
    mats.push_back(
        {map, Named("Inside " + std::to_string(map)), Named("Outside " + std::to_string(map))});
  }
  engine::SceneObject& queue = scene.CreateObject("Queue");
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& root = queue.AddChild("Box " + std::to_string(i));
    // The boxes stand two units apart behind the first: x is 0, -2 and -4, with box 0 at the
    // front.
    root.transform().SetLocalPosition({-2.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto& box = root.AddComponent<game::Box>();
    box.boxMats = mats;
    box.specialMat = Named("Bonus");
    box.platiniumMat = Named("Plat");
    engine::SceneObject& paper = root.AddChild("Paper");
    box.paper = &paper;
    box.boxNumber = &paper.AddChild("Number").AddComponent<engine::TextLabel>();
    engine::SceneObject& outside = root.AddChild("Outside");
    outside.AddComponent<engine::ShapeRenderer>();
    box.objs.emplace_back(outside);
    engine::SceneObject& inside = root.AddChild("Inside");
    inside.AddComponent<engine::ShapeRenderer>();
    box.objsInside.emplace_back(inside);
    // Both texts start hidden, so a test that sees one active knows that the game switched it on.
    box.sellText = &Hidden(root.AddChild("SellText"));
    box.platText = &Hidden(root.AddChild("PlatText"));
    fabric_->boxes.emplace_back(root);
  }
  engine::SceneObject& station = scene.CreateObject("LidStation");
  engine::SceneObject& lid = station.AddChild("Lid");
  lid.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
  fabric_->boxCloser = &lid;
  engine::SceneObject& closed = Hidden(fabric_->object().AddChild("ClosedBox"));
  closed.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  fabric_->closedBox = &closed;
}

void LineWorld::BuildBlade(engine::Scene& scene) {
  engine::SceneObject& blades = scene.CreateObject("Blades");
  // The index in blades equals the blade's type and its skin id, so SetBladeSkin(2) must find the
  // model of type 2 at position 2. Keep the order when adding a blade.
  for (int type = 0; type < 3; ++type) {
    engine::SceneObject& model = blades.AddChild("Blade " + std::to_string(type));
    auto& blade = model.AddComponent<game::Knife>();
    blade.type = type;
    model.AddComponent<engine::SoundSource>().SetClip("Cut");
    blade.laserBase = &model.AddChild("LaserBase");
    fabric_->blades.emplace_back(model);
  }
  // Runs after the loop because it picks from the list filled there.
  fabric_->SetBladeSkin(static_cast<int>(options_.blade));
}

void LineWorld::BuildLabels() {
  engine::SceneObject& line = fabric_->object();
  fabric_->limitText = &line.AddChild("LimitText").AddComponent<engine::TextLabel>();
  fabric_->incomeValue = &line.AddChild("IncomeValue").AddComponent<engine::TextLabel>();
  fabric_->fullWarning = &Hidden(line.AddChild("FullWarning"));
  fabric_->plane5 = &Hidden(line.AddChild("Plane5"));
  fabric_->plusOneAnim = PopupTemplate("PlusOne");
  fabric_->gainMoneyAnim = PopupTemplate("GainMoney");
  fabric_->achievementPrefab = engine::Template(
      "Achievement", [](engine::SceneObject& popup) { popup.AddComponent<game::Achivement>(); });
}

// Passes the same frame length as Wait, so counted frames and waited seconds agree.
void LineWorld::Step(int frames) {
  test_->Step(frames, kFrame);
}

void LineWorld::Wait(double seconds) {
  test_->StepSeconds(seconds, kFrame);
}

// Reports a cut by any change of the part count, so a count that drops back also ends the wait.
// Returns false if nothing changed within the given time, which is cut down to whole frames.
bool LineWorld::StepToNextCut(double seconds) {
  int before = fabric_->partCount;
  for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
    Step();
    if (fabric_->partCount != before) return true;
  }
  return false;
}

// An index past the list throws from at(), which fails the test at the faulty call.
game::Box& LineWorld::box(int index) {
  return *fabric_->boxes.at(static_cast<std::size_t>(index))->GetComponent<game::Box>();
}

// Follows the line's current choice, so after SetBladeSkin it gives the new blade.
game::Knife& LineWorld::knife() {
  return *fabric_->knife->GetComponent<game::Knife>();
}

std::string LineWorld::BoxLabel(int index) {
  return box(index).boxNumber->text();
}

// Popups are found as direct children of the line by exact name; labels and the closed box hang
// there too and are left out by their names. The pointers are good only until the popup is
// destroyed, so fetch them again after stepping.
std::vector<engine::SceneObject*> LineWorld::Popups(const std::string& name) {
  std::vector<engine::SceneObject*> found;
  for (const auto& child : fabric_->object().children()) {
    if (child->name() == name) found.push_back(child.get());
  }
  return found;
}

// Reads the last match in child order and gives an empty string when there is none.
std::string LineWorld::LastPopupText(const std::string& name) {
  std::vector<engine::SceneObject*> found = Popups(name);
  if (found.empty()) return "";
  return found.back()->GetComponentInChildren<engine::TextLabel>(true)->text();
}

// Makes a part of level 1 of map 1, the first template in the first entry.
engine::SceneObject& SpawnLoosePart(LineWorld& world) {
  return world.fabric().candyObjs.front().candyObjs.front().Instantiate(world.scene());
}

}  // namespace line_test
