/*
 * Builds a scene of spinner places around a controller, managers, a fabric and one candy, and runs
 * it frame by frame for tests. The constructor hands fakes and options to the test engine as
 * services, then loads the scene through Build, which links the objects and records the places in
 * order. Fill and Levels write and read those places by index, while Step, Wait and Reload move
 * time on. The engine owns the ads and haptics fakes; the world keeps plain pointers to them.
 */
#include "tests/game/floor/SpinnerWorld.h"

#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RemoteConfig.h"
#include "game/UI/StatManager.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/floor/CandyBase.h"
#include "game/floor/KeepItItem.h"
#include "game/floor/Spinner.h"
#include "tests/support/RemoteConfigWith.h"

namespace spinner_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSpaceMapEntry = 4;

// Adds one hidden child per level, named from "Basic 1" upwards for the basic family, and returns
// them in level order, so level 1 sits at index 0.
std::vector<engine::Ref<engine::SceneObject>> Rotors(engine::SceneObject& model,
                                                     const std::string& family) {
  std::vector<engine::Ref<engine::SceneObject>> rotors;
  for (int level = 1; level <= game::Spinner::kMaxLevel; ++level) {
    engine::SceneObject& rotor = model.AddChild(family + " " + std::to_string(level));
    rotor.SetActive(false);
    rotors.emplace_back(&rotor);
  }
  return rotors;
}

}  // namespace

// The level materials are made once and captured by shared pointer, so all spinners made from this
// template get the same ones. The capture is by value because the builder can run after this
// function has returned.
engine::Template SpinnerTemplate() {
  auto mats = std::make_shared<std::vector<std::shared_ptr<engine::Material>>>();
  for (int level = 1; level <= game::Spinner::kMaxLevel; ++level) {
    auto material = std::make_shared<engine::Material>();
    material->SetName("Level " + std::to_string(level));
    mats->push_back(std::move(material));
  }
  return engine::Template("Spinner", [mats](engine::SceneObject& root) {
    root.AddComponent<engine::SoundSource>().SetClip("Land");
    auto& spinner = root.AddComponent<game::Spinner>();
    engine::SceneObject& model = root.AddChild("Model");
    spinner.model = &model;
    auto basic = Rotors(model, "Basic");
    auto space = Rotors(model, "Space");
    // Map numbers start at 1 and the entry index at 0, so entry 4 is map 5: it gets the space
    // rotors, and the other maps get the basic ones.
    for (int map = 1; map <= game::GameController::kMapCount; ++map) {
      spinner.spinnerModels.push_back({map, map - 1 == kSpaceMapEntry ? space : basic});
    }
    engine::SceneObject& character = root.AddChild("Character");
    for (int skin = 0; skin < 3; ++skin) {
      engine::SceneObject& look = character.AddChild("Skin " + std::to_string(skin));
      auto& body = look.AddChild("Body").AddComponent<engine::ShapeRenderer>();
      // Made inside the builder, unlike the level materials, so each spinner has its own skin
      // materials.
      auto own = std::make_shared<engine::Material>();
      own->SetName("Skin " + std::to_string(skin));
      body.SetSharedMaterial(own);
      look.SetActive(false);
    }
    spinner.character = &character;
    spinner.levelText = &root.AddChild("Label").AddComponent<engine::TextLabel>();
    spinner.mats = *mats;
    spinner.speedIcon = engine::Template("SpeedIcon", [](engine::SceneObject&) {});
  });
}

// Each fake's plain pointer is taken before its owner moves into the services, because the unique
// pointer is empty afterwards. Store, random source and localization leave the options too, so
// Build may read only what stays there, such as the upgrades and the slot count.
SpinnerWorld::SpinnerWorld(WorldOptions options) : options_(std::move(options)) {
  engine::Services services;
  auto scriptedAds = std::make_unique<ScriptedAds>();
  ads = scriptedAds.get();
  services.ads = std::move(scriptedAds);
  auto recording = std::make_unique<RecordingHaptics>();
  haptics = recording.get();
  services.haptics = std::move(recording);
  services.remoteConfig = testing_support::RemoteConfigWith(options_.switches, options_.adSettings);
  // Written while the options still own the store; after the move below that pointer is null. For
  // a first start nothing is written.
  if (!options_.firstStart) options_.store->SetInt("IsFirstStart", 0);
  services.store = std::move(options_.store);
  services.random = std::move(options_.random);
  services.localization = std::move(options_.localization);
  test_.emplace(std::move(services));
  test_->LoadScene([this](engine::Scene& scene) { Build(scene); });
}

void SpinnerWorld::Build(engine::Scene& scene) {
  controller_ = &scene.CreateObject("GameController").AddComponent<game::GameController>();
  engine::SceneObject& managers = scene.CreateObject("Managers");
  managers.AddComponent<game::GameManager>();
  currency_ = &managers.AddComponent<game::CurrencyManager>();
  upgrades_ = &managers.AddComponent<game::UpgradeManager>(options_.upgrades);
  managers.AddComponent<game::UIManager>();
  managers.AddComponent<game::StatManager>();
  fabric_ = &scene.CreateObject("Fabric").AddComponent<game::Fabric>();
  controller_->fabric = fabric_;
  // One candy slot, so that the line has an income.
  engine::SceneObject& candy = scene.CreateObject("Candy");
  candy.AddComponent<game::CandyBase>();
  fabric_->candy = &candy;

  engine::SceneObject& hints = scene.CreateObject("Hints");
  auto hidden = [&hints](const char* name) {
    engine::SceneObject& object = hints.AddChild(name);
    object.SetActive(false);
    return &object;
  };
  keepItObj = hidden("KeepIt");
  keepItObj->AddComponent<game::KeepItItem>();
  fullMergeObj = hidden("FullMerge");
  spinnerArrow = hidden("SpinnerArrow");
  mergeArrow = hidden("MergeArrow");
  controller_->keepItObj = keepItObj;
  controller_->fullMergeObj = fullMergeObj;
  controller_->spinnerArrow = spinnerArrow;
  controller_->mergeArrow = mergeArrow;

  // Build runs again on a reload, and the old pointers would lead to places of the previous scene.
  places_.clear();
  engine::Template spinner = SpinnerTemplate();
  engine::SceneObject& row = scene.CreateObject("Places");
  for (int i = 0; i < options_.slots; ++i) {
    engine::SceneObject& slot = row.AddChild("Place " + std::to_string(i));
    slot.transform().SetLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto& place = slot.AddComponent<game::SpinnerPlace>();
    place.spinnerPrefab = spinner;
    place.basicPlace = &slot.AddChild("Basic");
    engine::SceneObject& special = slot.AddChild("Adv");
    special.SetActive(false);
    place.advPlace = &special;
    // Both lists grow in the same order, so index i means the same place here and in the
    // controller.
    places_.push_back(&place);
    controller_->spinnerPlaces.push_back(&place);
  }
}

void SpinnerWorld::Step(int frames) {
  test_->Step(frames, kFrame);
}

void SpinnerWorld::Wait(double seconds) {
  test_->StepSeconds(seconds, kFrame);
}

// The engine and its services stay, so stored values carry over to the new scene.
void SpinnerWorld::Reload() {
  test_->engine().scenes().Load(0);
  Step();  // the load happens at the end of this frame
  Step();  // the new scene's first frame
}

std::vector<int> SpinnerWorld::Levels() const {
  std::vector<int> levels;
  for (const game::SpinnerPlace* place : places_) {
    const game::Spinner* unit = place->GetSpinner();
    // An empty place reads as 0, so places holding a level 2, nothing and a level 1 give {2, 0,
    // 1}.
    levels.push_back(place->IsFilled() && unit != nullptr ? unit->level : 0);
  }
  return levels;
}

void SpinnerWorld::Fill(const std::vector<int>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Zero and negative levels skip their place without emptying it. A positive level past the
    // last place makes at() throw.
    if (levels[i] > 0) places_.at(i)->AddSpinner(levels[i], true);
  }
}

}  // namespace spinner_test
