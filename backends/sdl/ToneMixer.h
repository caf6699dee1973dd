#pragma once

#include <string_view>
#include <vector>

namespace backends {

// Short generated sounds instead of sound files: each clip name gets its own pitch from a
// pentatonic scale (so any mix of clips sounds friendly), with a quick attack, a soft decay and
// a slight fall in pitch, like a pop.
class ToneMixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr float kToneSeconds = 0.14f;
  // Beyond this many, the oldest sound stops for the new one.
  static constexpr std::size_t kMaxVoices = 12;

  static float PitchOf(std::string_view clip);

  void Start(std::string_view clip, float volume);
  // Adds the sounding voices into `samples` (mono, -1..1) and moves time on by their count.
  void Mix(float* samples, int count);
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    float pitch;
    float volume;
    float phase = 0.0f;
    int age = 0;
  };

  std::vector<Voice> voices_;
};

}  // namespace backends
