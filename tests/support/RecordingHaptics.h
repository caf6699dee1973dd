#pragma once

#include <vector>

#include "engine/services/Haptics.h"

// Haptics that keep every preset played, in order.
class RecordingHaptics : public engine::Haptics {
 public:
  void Play(engine::HapticPreset preset) override { played.push_back(preset); }

  std::vector<engine::HapticPreset> played;
};
