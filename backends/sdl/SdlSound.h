#pragma once

#include <vector>

#include <SDL.h>

#include "backends/sdl/ToneMixer.h"
#include "engine/audio/AudioService.h"

namespace backends {

// Plays the audio service's requests as generated tones through SDL's audio queue. The queue
// is kept a few frames ahead, so a sound starts within about that long. Without an audio device
// the game simply stays silent.
class SdlSound {
 public:
  // About three frames at 60 per second.
  static constexpr float kQueueAheadSeconds = 0.05f;

  // Unwanted (a window without a screen), it stays silent without asking for a device.
  explicit SdlSound(bool wanted);
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool isOpen() const { return device_ != 0; }
  // Takes the requests queued since the last call and tops the queue up.
  void Pump(engine::AudioService& audio);

 private:
  bool initialized_ = false;
  SDL_AudioDeviceID device_ = 0;
  ToneMixer mixer_;
  std::vector<float> buffer_;
};

}  // namespace backends
