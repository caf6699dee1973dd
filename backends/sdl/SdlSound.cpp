/*
 * Feeds SDL's audio queue from the game loop instead of a callback: each Pump starts the new
 * requests in the mixer and mixes just enough samples to refill the queue.
 */
#include "backends/sdl/SdlSound.h"

#include <algorithm>

namespace backends {

SdlSound::SdlSound(bool wanted) {
  if (!wanted || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  initialized_ = true;
  SDL_AudioSpec request{};
  request.freq = ToneMixer::kSampleRate;
  request.format = AUDIO_F32SYS;
  request.channels = 1;
  request.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &request, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Pump(engine::AudioService& audio) {
  std::vector<engine::PlayRequest> requests = audio.TakePlayRequests();
  // Checked after taking the requests, so they are also consumed when there is no device.
  if (device_ == 0) return;
  for (const engine::PlayRequest& request : requests) mixer_.Start(request.clip, request.volume);
  const int ahead = static_cast<int>(kQueueAheadSeconds * ToneMixer::kSampleRate);
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
  // In samples, one float each: at a rate of 48000, 2400 are wanted ahead, so 1000 still queued
  // means mixing 1400.
  const int wanted = ahead - queued;
  if (wanted <= 0) return;
  buffer_.assign(static_cast<std::size_t>(wanted), 0.0f);
  mixer_.Mix(buffer_.data(), wanted);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace backends
