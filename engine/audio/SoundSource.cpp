/*
 * Turns a play call into a queued request and an end time on the game clock, which IsPlaying
 * compares with the current time.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void SoundSource::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SoundSource::Play() {
  if (!IsActiveAndEnabled() || clip_.empty()) return;
  AudioService& audio = GetAudio();
  playing_ = true;
  // A 0.25 s clip started at 2.0 ends at 2.25; playing again sooner replaces that end.
  endsAt_ = GetTime().time + audio.ClipLength(clip_);
  audio.RequestPlay(clip_, volume_);
}

void SoundSource::Stop() {
  playing_ = false;
}

bool SoundSource::IsPlaying() const {
  return playing_ && GetTime().time < endsAt_;
}

void SoundSource::OnEnable() {
  if (playOnEnable_) Play();
}

void SoundSource::OnDisable() {
  Stop();
}

}  // namespace engine
