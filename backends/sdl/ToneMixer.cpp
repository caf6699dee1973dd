#include "backends/sdl/ToneMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace backends {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// C major pentatonic from C5 up, in hertz.
constexpr float kScale[] = {523.25f, 587.33f, 659.25f, 783.99f, 880.0f, 1046.5f, 1174.66f};
constexpr float kAttackSeconds = 0.006f;
constexpr float kDecayPerSecond = 28.0f;
// The pitch falls by this share over the tone.
constexpr float kPitchFall = 0.18f;
// Several voices at once stay below full scale.
constexpr float kLoudness = 0.28f;

}  // namespace

float ToneMixer::PitchOf(std::string_view clip) {
  std::size_t hash = std::hash<std::string_view>{}(clip);
  return kScale[hash % std::size(kScale)];
}

void ToneMixer::Start(std::string_view clip, float volume) {
  if (volume <= 0.0f) return;
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back({PitchOf(clip), std::min(volume, 1.0f)});
}

void ToneMixer::Mix(float* samples, int count) {
  const int length = static_cast<int>(kToneSeconds * kSampleRate);
  const float step = 1.0f / static_cast<float>(kSampleRate);
  for (Voice& voice : voices_) {
    for (int i = 0; i < count && voice.age < length; ++i, ++voice.age) {
      float t = static_cast<float>(voice.age) * step;
      float envelope = std::min(1.0f, t / kAttackSeconds) * std::exp(-kDecayPerSecond * t);
      float pitch = voice.pitch * (1.0f - kPitchFall * t / kToneSeconds);
      voice.phase = std::fmod(voice.phase + kTwoPi * pitch * step, kTwoPi);
      // A touch of the octave above makes it rounder than a bare sine.
      float wave = std::sin(voice.phase) + 0.25f * std::sin(2.0f * voice.phase);
      samples[i] = std::clamp(samples[i] + wave * envelope * voice.volume * kLoudness, -1.0f, 1.0f);
    }
  }
  std::erase_if(voices_, [length](const Voice& voice) { return voice.age >= length; });
}

}  // namespace backends
