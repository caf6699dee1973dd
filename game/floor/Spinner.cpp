/*
 * Shows a spinner's level, skin and motion. SetLevel derives speed, size, resting height and look
 * from the level and stores the resting place; Activate then drops the spinner onto that place, so
 * SetLevel has to run first. Each frame OnFrame reads the full state and the boosts through the
 * controller, turns the rotor, bobs the character and, under a boost, shows speed icons. A full
 * line stops both the rotor and the bobbing.
 */
#include "game/floor/Spinner.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

// A level-1 spinner stands this far above its slot; each level makes it 7.5 % bigger and lifts
// it by 0.8 of the growth, so bigger rotors clear the slot.
constexpr float kRestHeight = 0.25f;
constexpr float kGrowthPerLevel = 0.075f;
constexpr float kLiftPerGrowth = 0.8f;
// Both boosts multiply the turning rate and the character's motion.
constexpr float kTurnBoost = 3.0f;
constexpr float kMotionBoost = 2.0f;
// Bobs per second for each level: level 5 without boosts gives 5 / 2.5 = 2.
constexpr float kMotionPerLevel = 1.0f / 2.5f;
// The speed icon shows as the rotor passes this many degrees past its top.
constexpr float kSpeedIconWindow = 5.0f;
// The character bobs this high, once per 2 pi of motion.
constexpr float kCharacterBob = 0.04f;
// Maps 2 and 5 trade their models when the space look moves to map 2.
constexpr std::size_t kSpaceMapEntry = 4;
constexpr std::size_t kSecondMapEntry = 1;

}  // namespace

void Spinner::OnCreate() {
  _audioSource = object().GetComponent<engine::SoundSource>();
}

void Spinner::SetLevel(int _level) {
  level = _level;
  _speed = static_cast<float>(_level) * kDegreesPerLevel;
  if (engine::TextLabel* label = levelText.get()) label->SetText("Lvl " + std::to_string(_level));
  const float size = 1.0f + static_cast<float>(_level - 1) * kGrowthPerLevel;
  transform().SetLocalScale({size, size, size});
  transform().SetLocalPosition({0.0f, (size - 1.0f) * kLiftPerGrowth + kRestHeight, 0.0f});
  SetModelandMaterial(_level);
  // Read after the local position is set, because this is the world position where the drop-in
  // must end.
  _startPos = transform().position();
}

void Spinner::SetModelandMaterial(int _level) {
  // Has to come first: it points _characterSmr at the shown skin, which receives the level's
  // material below.
  SetSkinChar();
  const GameController* controller = GameController::instance.get();
  engine::ShapeRenderer* look = _characterSmr.get();
  if (ShownSkin() == 0 && look != nullptr && _level >= 1 &&
      _level <= static_cast<int>(mats.size())) {
    look->SetSharedMaterial(mats[_level - 1]);
  }
  const bool spaceOnTwo = controller != nullptr && controller->baseConfig.spaceLevelOnTwoEnabled;
  // spaceSwap limits the trade to one per spinner; without it the next level change would swap the
  // two records back.
  if (!spaceSwap && spaceOnTwo && spinnerModels.size() > kSpaceMapEntry) {
    std::swap(spinnerModels[kSpaceMapEntry], spinnerModels[kSecondMapEntry]);
    spaceSwap = true;
  }
  ShowModel(_level);
}

// Hides all of the map's models before showing one, so a level outside the list leaves none
// visible. A map without a record changes nothing.
void Spinner::ShowModel(int _level) {
  const GameController* controller = GameController::instance.get();
  const int map = controller != nullptr ? controller->mapID : 1;
  if (map < 1 || map > static_cast<int>(spinnerModels.size())) return;
  const auto& models = spinnerModels[map - 1].models;
  for (const auto& each : models) Show(each.get(), false);
  if (_level >= 1 && _level <= static_cast<int>(models.size()))
    Show(models[_level - 1].get(), true);
}

int Spinner::ShownSkin() const {
  const engine::SceneObject* skins = character.get();
  const GameController* controller = GameController::instance.get();
  const int id = controller != nullptr ? controller->spinCharSkinID : 0;
  const int count = skins != nullptr ? static_cast<int>(skins->children().size()) : 0;
  // The save is outside input: a skin id beyond the characters counts as the first one.
  return id >= 0 && id < count ? id : 0;
}

void Spinner::SetSkinChar() {
  engine::SceneObject* skins = character.get();
  // ShownSkin returns 0 even when there are no children, so the empty list must be ruled out
  // before it is used as an index.
  if (skins == nullptr || skins->children().empty()) return;
  for (const auto& skin : skins->children()) skin->SetActive(false);
  engine::SceneObject& shown = *skins->children()[static_cast<std::size_t>(ShownSkin())];
  shown.SetActive(true);
  currentChar = &shown;
  _characterSmr = shown.GetComponentInChildren<engine::ShapeRenderer>();
}

void Spinner::Activate() {
  SetSkinChar();
  // A refill restarts the drop-in.
  engine::GetTweens().KillTweensOf(object());
  // The lift starts from the current position, which is the resting one right after SetLevel.
  transform().SetPosition(transform().position() + engine::Vec3{0.0f, kDropHeight, 0.0f});
  engine::Ref<engine::SoundSource> landing = _audioSource;
  engine::Move(object(), _startPos, kDropSeconds)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([landing] {
        if (engine::SoundSource* sound = landing.get()) sound->Play();
      });
}

void Spinner::OnFrame() {
  const float dt = engine::GetTime().deltaTime;
  speedIcons_.ParkDue();
  _speedIconTimer -= dt;
  const GameController* controller = GameController::instance.get();
  const Fabric* line = controller != nullptr ? controller->fabric.get() : nullptr;
  const bool full = line != nullptr && line->fullWarn;
  const bool tap = controller != nullptr && controller->tapBoost;
  const bool wind = controller != nullptr && controller->windBoost;
  const float rate = full ? 0.0f : _speed;
  // The boosts stack: level 5 with both turns at 90 * 3 * 3 = 810 degrees per second.
  Turn(rate * (tap ? kTurnBoost : 1.0f) * (wind ? kTurnBoost : 1.0f), dt);
  _animatorSpeed = full ? 0.0f
                        : (tap ? kMotionBoost : 1.0f) * (wind ? kMotionBoost : 1.0f) *
                              static_cast<float>(level) * kMotionPerLevel;
  MoveCharacter(dt);
  // The icon only shows under a boost; the rotor's angle is worked out only then.
  if (_speedIconTimer < 0.0f && (tap || wind) && rate != 0.0f && RotorPassesTop()) ShowSpeedIcon();
}

void Spinner::Turn(float degreesPerSecond, float deltaTime) {
  engine::SceneObject* rotor = model.get();
  if (rotor == nullptr) return;
  engine::Transform& turning = rotor->transform();
  const float degrees = degreesPerSecond * deltaTime;
  // The quaternion is rebuilt only when the angle differs from the last one; the starting pair, 0
  // degrees and identity, already agrees. Multiplying on the right turns the rotor about its own x
  // axis.
  if (degrees != stepDegrees_) {
    stepDegrees_ = degrees;
    step_ = engine::Quaternion::FromEuler({degrees, 0.0f, 0.0f});
  }
  turning.SetLocalRotation(turning.localRotation() * step_);
}

void Spinner::MoveCharacter(float deltaTime) {
  engine::SceneObject* skins = character.get();
  if (skins == nullptr) return;
  // Wrapping at one full turn keeps the phase small, so a long session loses no float precision,
  // and the sine is the same.
  characterPhase_ =
      std::fmod(characterPhase_ + _animatorSpeed * deltaTime * 6.2831853f, 6.2831853f);
  engine::Vec3 place = skins->transform().localPosition();
  place.y = kCharacterBob * std::sin(characterPhase_);
  skins->transform().SetLocalPosition(place);
}

bool Spinner::RotorPassesTop() const {
  const engine::SceneObject* rotor = model.get();
  return rotor != nullptr && rotor->transform().rotation().EulerX() < kSpeedIconWindow;
}

// Checks the boosts again because it can also be called from outside OnFrame. The pause restarts
// only when an icon is really shown. With a life of 1 second and a pause of 0.3, icons at 0, 0.3,
// 0.6 and 0.9 seconds overlap, so up to four are out together.
void Spinner::ShowSpeedIcon() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr || !(controller->tapBoost || controller->windBoost) || !speedIcon) {
    return;
  }
  engine::Scene& scene = object().scene();
  engine::SceneObject& icon = speedIcons_.Take(speedIcon, scene, &object());
  icon.transform().SetLocalPosition(kSpeedIconPlace);
  speedIcons_.GiveAfter(icon, kSpeedIconLife);
  _speedIconTimer = kSpeedIconPause;
}

}  // namespace game
