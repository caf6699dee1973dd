/*
 * Queues play requests, scaled by the listener volume, until a caller takes them all at once.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void AudioService::SetListenerVolume(float volume) {
  // Clamping would let NaN through, and it would then spoil each request's volume.
  if (std::isnan(volume)) return;
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioService::RegisterClip(std::string name, float lengthSeconds) {
  if (!std::isfinite(lengthSeconds)) return;
  clipLengths_[std::move(name)] = std::max(0.0f, lengthSeconds);
}

float AudioService::ClipLength(std::string_view name) const {
  auto found = clipLengths_.find(name);
  return found != clipLengths_.end() ? found->second : kDefaultClipLength;
}

void AudioService::RequestPlay(std::string clip, float volume) {
  // Sounds requested while muted are dropped, not kept for later.
  if (listenerVolume_ <= 0.0f) return;
  requests_.push_back({std::move(clip), volume * listenerVolume_});
  // When the queue is full the oldest request goes.
  if (requests_.size() > kMaxQueuedRequests) requests_.erase(requests_.begin());
}

std::vector<PlayRequest> AudioService::TakePlayRequests() {
  return std::exchange(requests_, {});
}

}  // namespace engine
