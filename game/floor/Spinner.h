#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/floor/SpinnerModels.h"

namespace game {

// A spinner in a slot: a rotor model for its map and level, a character in the chosen skin and
// a level label. It shows the line's progress; the spinner economy does the producing.
class Spinner : public engine::Component {
 public:
  static constexpr int kMaxLevel = 10;
  // Degrees per second per level, before the boosts.
  static constexpr float kDegreesPerLevel = 18.0f;
  static constexpr float kDropHeight = 7.0f;
  static constexpr float kDropSeconds = 1.0f;
  static constexpr float kSpeedIconPause = 0.3f;
  static constexpr float kSpeedIconLife = 1.0f;
  static constexpr engine::Vec3 kSpeedIconPlace{0.0f, 1.2f, 0.0f};

  float _speed = 30.0f;
  float _speedIconTimer = kSpeedIconPause;
  // The playback speed of the character's idle motion.
  float _animatorSpeed = 1.0f;
  engine::Ref<engine::SoundSource> _audioSource;
  engine::Ref<engine::ShapeRenderer> _characterSmr;

  // Scene links, set by the template.
  engine::Ref<engine::SceneObject> model;
  // Child i is character skin i.
  engine::Ref<engine::SceneObject> character;
  engine::Template speedIcon;
  engine::Ref<engine::TextLabel> levelText;
  // Skin 0's material for each level, entry level - 1.
  std::vector<std::shared_ptr<engine::Material>> mats;
  // One record per map, entry map - 1.
  std::vector<SpinnerModels> spinnerModels;

  int level = 1;
  // False only for the copy that the keep-it offer shows: it never pairs and is never saved.
  bool mergable = true;
  engine::Ref<engine::SceneObject> currentChar;
  // Maps 2 and 5 have traded their models on this spinner.
  bool spaceSwap = false;
  // The resting world position, where the drop-in ends.
  engine::Vec3 _startPos;

  void SetLevel(int _level);
  void SetModelandMaterial(int _level);
  // The drop-in: from 7 units above back to the resting place, then the landing sound.
  void Activate();
  void SetSkinChar();
  // The character skin shown: the chosen one, or the first for an id beyond the characters.
  int ShownSkin() const;
  // Only while a boost is on.
  void ShowSpeedIcon();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowModel(int _level);
  void Turn(float degreesPerSecond, float deltaTime);
  void MoveCharacter(float deltaTime);
  bool RotorPassesTop() const;

  // Where the character's idle motion stands.
  float characterPhase_ = 0.0f;
  // One frame's turn of the rotor, worked out again only when the speed or the frame's length
  // changes.
  float stepDegrees_ = 0.0f;
  engine::Quaternion step_ = engine::Quaternion::Identity();
  // The speed icons, reused: a second of them at one every pause.
  static constexpr std::size_t kParkedSpeedIcons = 4;
  engine::ObjectPool speedIcons_{kParkedSpeedIcons};
};

}  // namespace game
