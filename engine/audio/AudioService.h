#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One sound to make: the clip's name and its loudness, the listener volume already applied.
struct PlayRequest {
  std::string clip;
  float volume = 1.0f;

  friend bool operator==(const PlayRequest&, const PlayRequest&) = default;
};

// The global listener and the clips. Sound sources queue what they play here; the backend
// drains the queue each frame and makes the sounds. While the listener volume is 0 nothing is
// queued, but sources still count as playing for their clip's length.
class AudioService {
 public:
  // The length of a clip that was never registered.
  static constexpr float kDefaultClipLength = 0.25f;
  // Requests that nobody drains (a headless run) are dropped, oldest first, beyond this many.
  static constexpr std::size_t kMaxQueuedRequests = 64;

  virtual ~AudioService() = default;

  float listenerVolume() const { return listenerVolume_; }
  // Kept within 0..1; a value that is not a number is ignored.
  void SetListenerVolume(float volume);

  void RegisterClip(std::string name, float lengthSeconds);
  float ClipLength(std::string_view name) const;

  void RequestPlay(std::string clip, float volume);
  std::vector<PlayRequest> TakePlayRequests();
  std::size_t queuedRequestCount() const { return requests_.size(); }

 private:
  float listenerVolume_ = 1.0f;
  std::map<std::string, float, std::less<>> clipLengths_;
  std::vector<PlayRequest> requests_;
};

}  // namespace engine
