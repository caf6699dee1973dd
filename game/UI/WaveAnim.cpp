/*
 * Runs the pulse as a chain of callbacks: a frame starts the growth, its completion starts the
 * shrink, and that completion clears the flag so that a later frame starts over.
 */
#include "game/UI/WaveAnim.h"

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kGrowShare = 13.0f;
constexpr float kGrowSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void WaveAnim::OnFrame() {
  if (wave) return;
  wave = true;
  // Read while no pulse runs; a scale taken in mid-growth would become the new resting scale and
  // the element would creep larger.
  steps_.restScale = transform().localScale();
  engine::Vec3 rest = steps_.restScale;
  // A resting 1.3 grows to 1.4.
  engine::Vec3 grown{rest.x + rest.x / kGrowShare, rest.y + rest.y / kGrowShare,
                     rest.z + rest.z / kGrowShare};
  engine::Ref<WaveAnim> self(*this);
  engine::Scale(object(), grown, kGrowSeconds).OnComplete([self] {
    if (WaveAnim* owner = self.get()) owner->GrowCompleteCallback();
  });
}

void WaveAnim::GrowCompleteCallback() {
  engine::Ref<WaveAnim> self(*this);
  engine::Scale(object(), steps_.restScale, kShrinkSeconds).OnComplete([self] {
    if (WaveAnim* owner = self.get()) owner->ShrinkCompleteCallback();
  });
}

void WaveAnim::ShrinkCompleteCallback() {
  wave = false;
}

}  // namespace game
