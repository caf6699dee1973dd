#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

enum class KnifeType { Swing = 0, Tilt = 1, Slide = 2 };

// A blade model of the line: one stroke per cut cycle on its moving part. Angles and positions
// of the strokes are in the blade model's frame: the model's own rotation carries them into the
// world (a model with no rotation strikes in world angles).
class Knife : public engine::Component {
 public:
  // A KnifeType.
  int type = static_cast<int>(KnifeType::Swing);
  // The moving part of the blade.
  engine::Ref<engine::SceneObject> laserBase;
  // The cut sound, taken from the blade's own object at its first frame.
  engine::Ref<engine::SoundSource> knifeAudio;
  // Pose of a Tilt or Slide blade, 0 or 1; flips after each stroke.
  int state = 0;
  // A stroke is running.
  bool inAnim = false;

  // One stroke of `dd` seconds; a Swing blade returns in `ddd`. `isFast` picks the fast poses;
  // the cut period is passed along and does not change the stroke.
  void Anim(float dd, float ddd, float cutTimerBase, bool isFast);

  // The rest angle of a Swing blade at that speed, about the model's x axis.
  static float SwingRestAngle(bool isFast);
  // The world rotation of a turn about the model's x axis by `degrees`.
  engine::Quaternion StrokeRotation(float degrees) const;

 protected:
  void OnFirstFrame() override;

 private:
  // What the completion steps of one stroke share.
  struct KnifeCutSteps {
    engine::Ref<Knife> knife;
    float ddd = 0.0f;
    bool isFast = false;

    void SwingBack() const;
    void FinishCut() const;
    void FinishStroke() const;
  };

  void PlaySound();
  void StartStroke(engine::SceneObject& moving, float dd, const KnifeCutSteps& steps);
};

}  // namespace game
