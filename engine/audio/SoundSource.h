#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Plays one clip. It counts as playing for the clip's registered length of game time after
// Play, whether or not the listener is muted; hiding its object or disabling it stops it.
class SoundSource : public Component {
 public:
  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Kept within 0..1.
  void SetVolume(float volume);
  // Plays the clip when the source is shown and enabled.
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

  // Starts the clip again from its beginning; does nothing on a hidden or disabled source.
  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string clip_;
  float volume_ = 1.0f;
  bool playOnEnable_ = false;
  bool playing_ = false;
  double endsAt_ = 0.0;
};

}  // namespace engine
