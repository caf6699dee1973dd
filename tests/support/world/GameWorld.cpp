/*
 * Sets up a game world for tests, either the real game scene or a small one put together in code,
 * and drives it frame by frame. The constructor turns the options into services first and then
 * loads the scene. For the small scene, `Build` adds the managers, line, slots and tap interface
 * that the options ask for. Pointers to the parts are kept in members and renewed on each load.
 * Waiting, pressing and clicking all come down to starting an input frame and then stepping the
 * engine once.
 */
#include "tests/support/world/GameWorld.h"

#include <stdexcept>

#include "content/Locales.h"
#include "content/Scenes.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/UI/Achivement.h"
#include "game/UI/StatManager.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/floor/CandyBase.h"
#include "game/floor/KeepItItem.h"
#include "game/floor/Spinner.h"
#include "game/logistics/PlatinumBoxItem.h"
#include "game/logistics/WarehouseBoxes.h"
#include "tests/support/RemoteConfigWith.h"

namespace testing_support {
namespace {

// Switches the start's limitless auto-tap off in the first frame, after the controller's start
// and before its first every-frame step.
class NoAutoTap : public engine::Component {
 protected:
  void OnFirstFrame() override {
    if (game::GameController* controller = game::GameController::instance.get()) {
      controller->autoTapActive = false;
    }
  }
};


constexpr int kMaps = game::GameController::kMapCount;
constexpr int kLevels = 3;
// Counted from 0 while maps are counted from 1, so it stands for map 5.
constexpr int kSpaceMapEntry = 4;

// Each call makes a new material, so two with the same name are still separate objects.
std::shared_ptr<engine::Material> Named(const std::string& name) {
  auto material = std::make_shared<engine::Material>();
  material->SetName(name);
  return material;
}

// Returns the object it was given, so a part can be created, switched off and assigned in one
// expression.
engine::SceneObject& Hidden(engine::SceneObject& object) {
  object.SetActive(false);
  return object;
}

// Gives a slot one hidden model per map and level, both counted from 1: entry 0 holds Model 1-1,
// 1-2 and 1-3. The line's first slot and its copy template both use this, so a copied slot has the
// same models.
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

// The label sits on a child of the popup, and `LastPopupText` searches the children for it.
engine::Template PopupTemplate(const std::string& name) {
  return engine::Template(name, [](engine::SceneObject& popup) {
    popup.AddChild("Text").AddComponent<engine::TextLabel>();
  });
}

// The rotor for level n is at index n - 1, and all of them start hidden.
std::vector<engine::Ref<engine::SceneObject>> Rotors(engine::SceneObject& model,
                                                     const std::string& family) {
  std::vector<engine::Ref<engine::SceneObject>> rotors;
  for (int level = 1; level <= game::Spinner::kMaxLevel; ++level) {
    rotors.emplace_back(&Hidden(model.AddChild(family + " " + std::to_string(level))));
  }
  return rotors;
}

// Parts are stored as templates, so building the line puts none of them into the scene. Gravity is
// off on each part's body, so it does not pull a spawned part down.
void BuildParts(game::Fabric& line) {
  for (int map = 1; map <= kMaps; ++map) {
    game::CandyPartObjs entry{map, {}};
    for (int level = 1; level <= kLevels; ++level) {
      entry.candyObjs.emplace_back("Part " + std::to_string(map) + "-" + std::to_string(level),
                                   [](engine::SceneObject& part) {
                                     part.SetTag("CandyPart");
                                     part.AddComponent<engine::RigidBody>().useGravity = false;
                                   });
    }
    line.candyObjs.push_back(std::move(entry));
  }
}

// Builds the three boxes of the queue, the lid that closes them and the hidden closed box, and
// links them to the line. The materials come first because each box is given the whole list, with
// one entry per map.
void BuildBoxes(engine::Scene& scene, game::Fabric& line) {
  std::vector<game::BoxMats> mats;
  for (int map = 1; map <= kMaps; ++map) {
    mats.push_back(
        {map, Named("Inside " + std::to_string(map)), Named("Outside " + std::to_string(map))});
  }
  engine::SceneObject& queue = scene.CreateObject("Queue");
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& root = queue.AddChild("Box " + std::to_string(i));
    // The queue runs along negative x, two units apart: box 0 at 0, box 1 at -2, box 2 at -4.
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
    box.sellText = &Hidden(root.AddChild("SellText"));
    box.platText = &Hidden(root.AddChild("PlatText"));
    line.boxes.emplace_back(root);
  }
  engine::SceneObject& station = scene.CreateObject("LidStation");
  engine::SceneObject& lid = station.AddChild("Lid");
  lid.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
  line.boxCloser = &lid;
  engine::SceneObject& closed = Hidden(line.object().AddChild("ClosedBox"));
  closed.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  line.closedBox = &closed;
}

void BuildBlades(engine::Scene& scene, game::Fabric& line) {
  engine::SceneObject& blades = scene.CreateObject("Blades");
  // A blade's type equals its index in the line's list, so the two must stay in step when blades
  // are added.
  for (int type = 0; type < 3; ++type) {
    engine::SceneObject& model = blades.AddChild("Blade " + std::to_string(type));
    auto& blade = model.AddComponent<game::Knife>();
    blade.type = type;
    model.AddComponent<engine::SoundSource>().SetClip("Cut");
    blade.laserBase = &model.AddChild("LaserBase");
    line.blades.emplace_back(model);
  }
}

void BuildLabels(game::Fabric& line) {
  engine::SceneObject& self = line.object();
  line.limitText = &self.AddChild("LimitText").AddComponent<engine::TextLabel>();
  line.incomeValue = &self.AddChild("IncomeValue").AddComponent<engine::TextLabel>();
  line.fullWarning = &Hidden(self.AddChild("FullWarning"));
  line.plane5 = &Hidden(self.AddChild("Plane5"));
  line.plusOneAnim = PopupTemplate("PlusOne");
  line.gainMoneyAnim = PopupTemplate("GainMoney");
  line.achievementPrefab = engine::Template(
      "Achievement", [](engine::SceneObject& popup) { popup.AddComponent<game::Achivement>(); });
}

}  // namespace

// The level materials are made once, outside the builder, and captured through a shared pointer.
// They stay alive as long as the template's builder does, and all spinners made from it use the
// same ones.
engine::Template SpinnerTemplate() {
  auto mats = std::make_shared<std::vector<std::shared_ptr<engine::Material>>>();
  for (int level = 1; level <= game::Spinner::kMaxLevel; ++level) {
    mats->push_back(Named("Level " + std::to_string(level)));
  }
  return engine::Template("Spinner", [mats](engine::SceneObject& root) {
    root.AddComponent<engine::SoundSource>().SetClip("Land");
    auto& spinner = root.AddComponent<game::Spinner>();
    engine::SceneObject& model = root.AddChild("Model");
    spinner.model = &model;
    // Each family is built once per spinner, and the map entries only refer to its objects. Maps
    // that use the basic family therefore share the same rotors, and a change to one shows on all
    // those maps.
    auto basic = Rotors(model, "Basic");
    auto space = Rotors(model, "Space");
    for (int map = 1; map <= game::GameController::kMapCount; ++map) {
      // Map 5 gives 5 - 1 = 4 and takes the space rotors; other maps take the basic ones.
      spinner.spinnerModels.push_back({map, map - 1 == kSpaceMapEntry ? space : basic});
    }
    engine::SceneObject& character = root.AddChild("Character");
    for (int skin = 0; skin < 3; ++skin) {
      engine::SceneObject& look = character.AddChild("Skin " + std::to_string(skin));
      auto& body = look.AddChild("Body").AddComponent<engine::ShapeRenderer>();
      body.SetSharedMaterial(Named("Skin " + std::to_string(skin)));
      look.SetActive(false);
    }
    spinner.character = &character;
    spinner.levelText = &root.AddChild("Label").AddComponent<engine::TextLabel>();
    spinner.mats = *mats;
    spinner.speedIcon = engine::Template("SpeedIcon", [](engine::SceneObject&) {});
  });
}

// The services must be complete before the engine is made, as it takes them over. The real scene
// is searched for its parts after loading, while the built scene sets the pointers during its
// load.
GameWorld::GameWorld(WorldOptions options) : options_(std::move(options)) {
  test_.emplace(MakeServices());
  if (options_.gameScene) {
    content::RegisterScenes(test_->engine().scenes());
    test_->engine().scenes().LoadNow(content::kGameSceneIndex);
    FindSceneParts();
  } else {
    test_->LoadScene([this](engine::Scene& scene) { Build(scene); });
  }
}

// Moves the store, random source and localization out of the options, so it can run only once per
// world. Plain pointers to the fakes are taken before `services` receives them. Log and clock stay
// unset here, which makes `TestEngine` supply its own.
engine::Services GameWorld::MakeServices() {
  engine::Services services;
  if (options_.scriptedAds) {
    auto scripted = std::make_unique<ScriptedAds>();
    ads = scripted.get();
    // On the real scene interstitials and videos end on the next frame, as a player would
    // skip them.
    scripted->finishOnUpdate = options_.gameScene;
    services.ads = std::move(scripted);
  }
  // A source given by the test wins over the scripted one. With neither, as on the real scene with
  // only `scriptedRandom` set, `TestEngine` falls back to its seeded source.
  if (options_.random) {
    services.random = std::move(options_.random);
  } else if (options_.scriptedRandom && !options_.gameScene) {
    auto scripted = std::make_unique<ScriptedRandom>();
    random = scripted.get();
    services.random = std::move(scripted);
  }
  auto recording = std::make_unique<RecordingAnalytics>();
  analytics = recording.get();
  services.analytics = std::move(recording);
  auto haptic = std::make_unique<RecordingHaptics>();
  haptics = haptic.get();
  services.haptics = std::move(haptic);
  services.device =
      std::make_unique<engine::Device>(options_.platform, engine::SystemLanguage::English);
  services.device->SetScreenSize(static_cast<int>(options_.screen.x),
                                 static_cast<int>(options_.screen.y));
  services.remoteConfig = RemoteConfigWith(options_.switches, options_.adSettings);
  // Only the real scene gets the game's locales by default; a built scene passes on whatever the
  // test gave, even nothing.
  if (!options_.localization && options_.gameScene) {
    options_.localization = std::make_unique<engine::Localization>(content::LoadLocales());
  }
  services.localization = std::move(options_.localization);
  // Stored values are set before the store is moved away and before a scene loads, so the game's
  // start already finds them. The options must hold a store whenever one of these values is to be
  // written.
  if (!options_.firstStart) options_.store->SetInt("IsFirstStart", 0);
  // The controller's start shows the stored blade; a test's own stored choice stays.
  if (options_.line == LineParts::Full && !options_.store->HasKey("BladeSkinID")) {
    options_.store->SetInt("BladeSkinID", static_cast<int>(options_.blade));
  }
  services.store = std::move(options_.store);
  return services;
}

// Looks up in the loaded scene the main pointers that `Build` would set. They refer to objects of
// one load, so this must run again after each reload. The sell button, warehouse, hints and tap
// interface members are not filled in here.
void GameWorld::FindSceneParts() {
  controller_ = game::GameController::instance.get();
  if (controller_ == nullptr) throw std::logic_error("the scene has no game controller");
  fabric_ = controller_->fabric.get();
  currency_ = game::CurrencyManager::instance.get();
  upgrades_ = game::UpgradeManager::instance.get();
  places_.clear();
  for (const auto& slot : controller_->spinnerPlaces) places_.push_back(slot.get());
  engine::SceneObject* found = scene().FindByTag("MainCanvas", true);
  canvas = found;
}

// The order matters. The canvas comes before the line and the tap interface, because both add
// children to it, and `fabric_` must be set before `BuildLine` uses it.
void GameWorld::Build(engine::Scene& scene) {
  controller_ = &scene.CreateObject("GameController").AddComponent<game::GameController>();
  BuildManagers(scene);
  if (options_.line == LineParts::Full || options_.tapInterface) BuildCanvas(scene);
  fabric_ = &scene.CreateObject("Fabric").AddComponent<game::Fabric>();
  controller_->fabric = fabric_;
  BuildLine(scene, *controller_);
  BuildSlots(scene, *controller_);
  if (options_.tapInterface) BuildTapInterface(*controller_);
}

void GameWorld::BuildManagers(engine::Scene& scene) {
  engine::SceneObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<game::GameManager>();
  currency_ = &managers.AddComponent<game::CurrencyManager>();
  // An empty list means the manager's own default upgrades, not a game without upgrades.
  upgrades_ = options_.upgrades.empty()
                  ? &managers.AddComponent<game::UpgradeManager>()
                  : &managers.AddComponent<game::UpgradeManager>(options_.upgrades);
  managers.AddComponent<game::UIManager>();
  managers.AddComponent<game::StatManager>();
  if (!options_.autoTap) managers.AddComponent<NoAutoTap>();
}

void GameWorld::BuildCanvas(engine::Scene& scene) {
  canvas = &scene.CreateObject("Canvas");
  canvas->SetTag("MainCanvas");
  canvas->AddComponent<engine::Canvas>().SetReferenceResolution({1080.0f, 2340.0f});
}

// There are three cases: `OneSlot` gets a single bare candy slot, `Full` gets every part below,
// and any other value leaves the line without parts. `Full` relies on the canvas that `Build` has
// already made.
void GameWorld::BuildLine(engine::Scene& scene, game::GameController& controller) {
  game::Fabric& line = *fabric_;
  if (options_.line == LineParts::OneSlot) {
    engine::SceneObject& candy = scene.CreateObject("Candy");
    candy.AddComponent<game::CandyBase>();
    line.candy = &candy;
    return;
  }
  if (options_.line != LineParts::Full) return;
  sellButton = &canvas->AddChild("SellButton").AddComponent<engine::Button>();
  line.sellButton = sellButton;
  controller.platBoxPrefab = engine::Template(
      "PlatBox", [](engine::SceneObject& popup) { popup.AddComponent<game::PlatinumBoxItem>(); });
  warehouse = &scene.CreateObject("Warehouse");
  warehouse->transform().SetPosition({10.0f, 2.0f, 0.0f});
  warehouse->AddComponent<game::WarehouseBoxes>();

  engine::SceneObject& slots = scene.CreateObject("Slots");
  engine::SceneObject& candy = slots.AddChild("Candy");
  FillSlot(candy);
  line.candy = &candy;
  line.candyCopy = engine::Template("Candy", [](engine::SceneObject& slot) { FillSlot(slot); });
  BuildParts(line);
  BuildBoxes(scene, line);
  BuildBlades(scene, line);
  BuildLabels(line);
}

void GameWorld::BuildSlots(engine::Scene& scene, game::GameController& controller) {
  // `Build` runs again on a reload, and the places kept from the last load belong to the old
  // scene. With no slots, the hint objects are left out too.
  places_.clear();
  if (options_.slots <= 0) return;
  engine::SceneObject& hints = scene.CreateObject("Hints");
  auto hidden = [&hints](const char* name) { return &Hidden(hints.AddChild(name)); };
  keepItObj = hidden("KeepIt");
  keepItObj->AddComponent<game::KeepItItem>();
  fullMergeObj = hidden("FullMerge");
  spinnerArrow = hidden("SpinnerArrow");
  mergeArrow = hidden("MergeArrow");
  controller.keepItObj = keepItObj;
  controller.fullMergeObj = fullMergeObj;
  controller.spinnerArrow = spinnerArrow;
  controller.mergeArrow = mergeArrow;

  engine::Template spinner = SpinnerTemplate();
  engine::SceneObject& row = scene.CreateObject("Places");
  for (int i = 0; i < options_.slots; ++i) {
    engine::SceneObject& slot = row.AddChild("Place " + std::to_string(i));
    // Places stand two units apart along x, so place 3 is at 6.
    slot.transform().SetLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto& place = slot.AddComponent<game::SpinnerPlace>();
    place.spinnerPrefab = spinner;
    place.basicPlace = &slot.AddChild("Basic");
    place.advPlace = &Hidden(slot.AddChild("Adv"));
    // Each place goes into two lists in the same order: `place()` reads this one, while `Levels()`
    // reads the controller's.
    places_.push_back(&place);
    controller.spinnerPlaces.push_back(&place);
  }
}

// Puts the power bars, tap meter and tap button on the canvas and links all but the button to the
// controller. The canvas must exist already.
void GameWorld::BuildTapInterface(game::GameController& controller) {
  auto element = [this](const char* name, engine::Vec2 anchor,
                        engine::Vec2 size) -> engine::SceneObject& {
    engine::SceneObject& object = canvas->AddChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchor(anchor);
    rect.SetSizeDelta(size);
    return object;
  };
  powerBar = &element("PowerBar", {0.5f, 0.9f}, {700, 40}).AddComponent<engine::Image>();
  // Both bars are left out of raycasts, so they do not take a press themselves.
  powerBar->SetRaycastTarget(false);
  powerBar->SetFillAmount(0.0f);
  powerBarBlack = &element("PowerBarBlack", {0.5f, 0.9f}, {700, 40}).AddComponent<engine::Image>();
  powerBarBlack->SetRaycastTarget(false);
  powerBarBlack->SetFillAmount(0.0f);
  controller.powerBar = powerBar;
  controller.powerBarBlack = powerBarBlack;
  controller.slider = &element("TapMeter", {0.5f, 0.85f}, {500, 20}).AddComponent<engine::Slider>();
  // In the canvas's reference resolution of 1080 by 2340, the button has the full width and half
  // the height.
  engine::SceneObject& buttonObject = element("Button", {0.5f, 0.25f}, {1080, 1170});
  buttonObject.AddComponent<engine::Image>();
  button = &buttonObject.AddComponent<engine::Button>();
  controller.speedUpAnim = &canvas->AddChild("SpeedUp");
}

// Input starts a new frame before each engine step. `PressAt` and `ReleaseAt` keep the same order.
void GameWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::GetInput().BeginFrame();
    test_->engine().Step(kFrame);
  }
}

void GameWorld::Wait(double seconds) {
  // Rounds to the nearest frame, so a quotient just below a whole number does not lose one.
  Step(static_cast<int>(seconds / kFrame + 0.5));
}

// The condition is tested before each step, so one that already holds costs no frame. The time
// limit is cut down to whole frames, and the last test catches a condition met in the final frame.
// With zero seconds it is tested once and nothing moves.
bool GameWorld::PlayUntil(const std::function<bool()>& done, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
    if (done()) return true;
    Step();
  }
  return done();
}

// Any change of the part count, up or down, ends the wait. False means the time ran out first.
bool GameWorld::StepToNextCut(double seconds) {
  int before = fabric_->partCount;
  return PlayUntil([&] { return fabric_->partCount != before; }, seconds);
}

// The position is set before the press, and both come after the input frame begins, so the one
// step taken here sees a press at `at`. The button stays down until `ReleaseAt`.
void GameWorld::PressAt(engine::Vec2 at) {
  engine::Input& input = engine::GetInput();
  input.BeginFrame();
  input.SetPointerPosition(at);
  input.PressMouseButton(0);
  test_->engine().Step(kFrame);
}

void GameWorld::ReleaseAt(engine::Vec2 at) {
  engine::Input& input = engine::GetInput();
  input.BeginFrame();
  input.SetPointerPosition(at);
  input.ReleaseMouseButton(0);
  test_->engine().Step(kFrame);
}

// Finds the centre of the button on its canvas, converts it to screen coordinates, and presses and
// releases there, which takes two frames. The button must have a canvas rect and sit under a
// canvas.
void GameWorld::Click(const engine::Button& target) {
  const engine::SceneObject& face = target.object();
  const engine::Vec2 centre = engine::RectTransform::CanvasRectOf(face)->center();
  const engine::Vec2 screen = engine::Canvas::RootOf(face)->CanvasToScreen(centre);
  PressAt(screen);
  ReleaseAt(screen);
}

void GameWorld::Reload() {
  test_->engine().scenes().Load(options_.gameScene ? content::kGameSceneIndex : 0);
  Step();  // the load happens at the end of this frame
  Step();  // the new scene's first frame
  // A built scene needs no lookup, because its load runs `Build` again and that sets the pointers.
  if (options_.gameScene) FindSceneParts();
}

game::SpinnerPlace& GameWorld::place(int index) {
  // `at` throws for an index out of range, and a negative one becomes a huge size and throws as
  // well.
  return *places_.at(static_cast<std::size_t>(index));
}

// The index counts in the line's list as it stands now.
game::Box& GameWorld::box(int index) {
  return *fabric_->boxes.at(static_cast<std::size_t>(index))->GetComponent<game::Box>();
}

game::Knife& GameWorld::knife() {
  return *fabric_->knife->GetComponent<game::Knife>();
}

std::string GameWorld::BoxLabel(int index) {
  return box(index).boxNumber->text();
}

// Looks only at direct children of the line's object and does not filter out hidden ones.
std::vector<engine::SceneObject*> GameWorld::Popups(const std::string& name) {
  std::vector<engine::SceneObject*> found;
  for (const auto& child : fabric_->object().children()) {
    if (child->name() == name) found.push_back(child.get());
  }
  return found;
}

std::string GameWorld::LastPopupText(const std::string& name) {
  std::vector<engine::SceneObject*> found = Popups(name);
  // No popup of that name gives an empty text; otherwise the last one in child order is read.
  if (found.empty()) return "";
  return found.back()->GetComponentInChildren<engine::TextLabel>(true)->text();
}

// Gives one number per place, in order, with 0 for a place that is missing, not filled or without
// a spinner. Level 3, an empty place and level 1 read as {3, 0, 1}.
std::vector<int> GameWorld::Levels() {
  std::vector<int> levels;
  for (const auto& slot : controller_->spinnerPlaces) {
    const game::SpinnerPlace* place = slot.get();
    const game::Spinner* unit = place != nullptr ? place->GetSpinner() : nullptr;
    levels.push_back(place != nullptr && place->IsFilled() && unit != nullptr ? unit->level : 0);
  }
  return levels;
}

// Takes levels in the form `Levels` returns: {2, 0, 1} adds level 2 to place 0 and level 1 to
// place 2. A zero leaves its place as it is and does not empty it. A level above zero beyond the
// last place throws from `place`.
void GameWorld::Fill(const std::vector<int>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] > 0) place(static_cast<int>(i)).AddSpinner(levels[i], true);
  }
}

// Creates the first level's part of the first map directly in the scene. In a built world this
// needs the full line, since only that has part templates.
engine::SceneObject& SpawnLoosePart(GameWorld& world) {
  return world.fabric().candyObjs.front().candyObjs.front().Instantiate(world.scene());
}

}  // namespace testing_support
