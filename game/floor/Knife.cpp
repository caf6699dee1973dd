/*
 * Plays blade strokes as tweens on the blade's moving part, one at a time. Anim takes the inAnim
 * lock, and StartStroke picks the target pose by type, speed and state. A Swing blade then turns
 * back to its rest angle before the lock is released; the others release it at once and flip
 * state, so their next stroke goes to the other pose.
 */
#include "game/floor/Knife.h"

#include <array>

#include "engine/Engine.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// The two poses of a stroke by speed, entry `state`; a Swing blade has one pose per speed.
struct KnifeStroke {
  // Slide blades move along the model's z axis; the others turn about its x axis.
  bool slides;
  std::array<float, 2> fast;
  std::array<float, 2> normal;
};

// Indexed by KnifeType, so the order must match that enum. A Tilt blade at normal speed turns to
// -60 degrees in state 0, then to -5 in state 1.
constexpr std::array<KnifeStroke, 3> kStrokes{{
    {false, {-3.0f, -3.0f}, {-4.0f, -4.0f}},     // Swing
    {false, {-45.0f, -20.0f}, {-60.0f, -5.0f}},  // Tilt
    {true, {-2.2f, -1.9f}, {-2.8f, -1.1f}},      // Slide
}};

constexpr float kSwingRestFast = 1.0f;
constexpr float kSwingRestNormal = 14.0f;

}  // namespace

float Knife::SwingRestAngle(bool isFast) {
  return isFast ? kSwingRestFast : kSwingRestNormal;
}

// Wrapping the turn in the model's rotation and its inverse expresses it in world axes; for an
// unrotated model it stays the plain turn.
engine::Quaternion Knife::StrokeRotation(float degrees) const {
  engine::Quaternion frame = object().transform().rotation();
  return frame * engine::Quaternion::FromEuler({degrees, 0.0f, 0.0f}) * frame.Inverse();
}

void Knife::OnFirstFrame() {
  knifeAudio = object().GetComponent<engine::SoundSource>();
}

void Knife::Anim(float dd, float ddd, float /*cutTimerBase*/, bool isFast) {
  if (inAnim) return;
  // A blade of no known kind would never finish its stroke.
  if (type < 0 || type >= static_cast<int>(kStrokes.size())) return;
  engine::SceneObject* moving = laserBase.get();
  // The exits come before inAnim is set: only a stroke's completion clears it, so a lock without a
  // tween would block later strokes.
  if (moving == nullptr) return;
  inAnim = true;
  PlaySound();
  StartStroke(*moving, dd, {engine::Ref<Knife>(*this), ddd, isFast});
}

void Knife::PlaySound() {
  engine::SoundSource* sound = knifeAudio.get();
  if (sound != nullptr && !sound->IsPlaying()) sound->Play();
}

void Knife::StartStroke(engine::SceneObject& moving, float dd, const KnifeCutSteps& steps) {
  const KnifeStroke& stroke = kStrokes[static_cast<std::size_t>(type)];
  float target = (steps.isFast ? stroke.fast : stroke.normal)[static_cast<std::size_t>(state & 1)];
  engine::Tween* tween = nullptr;
  if (stroke.slides) {
    tween = &engine::LocalMove(moving, {0.0f, 0.0f, target}, dd);
  } else {
    tween = &engine::GetTweens().Start<engine::RotateTween>(
        engine::Ref<engine::SceneObject>(moving), StrokeRotation(target), dd);
  }
  if (type == static_cast<int>(KnifeType::Swing)) {
    tween->OnComplete([steps] { steps.SwingBack(); });
  } else {
    tween->OnComplete([steps] { steps.FinishStroke(); });
  }
}

void Knife::KnifeCutSteps::SwingBack() const {
  Knife* blade = knife.get();
  if (blade == nullptr) return;
  engine::SceneObject* moving = blade->laserBase.get();
  if (moving == nullptr) {
    FinishCut();
    return;
  }
  // The callback gets its own copy, since this object belongs to the finished tween's callback and
  // may be gone before the return ends.
  KnifeCutSteps steps = *this;
  engine::GetTweens()
      .Start<engine::RotateTween>(engine::Ref<engine::SceneObject>(moving),
                                  blade->StrokeRotation(SwingRestAngle(isFast)), ddd)
      .OnComplete([steps] { steps.FinishCut(); });
}

void Knife::KnifeCutSteps::FinishCut() const {
  if (Knife* blade = knife.get()) blade->inAnim = false;
}

void Knife::KnifeCutSteps::FinishStroke() const {
  Knife* blade = knife.get();
  if (blade == nullptr) return;
  blade->inAnim = false;
  blade->state = blade->state == 0 ? 1 : 0;
}

}  // namespace game
