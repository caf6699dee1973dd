#pragma once

#include <filesystem>
#include <fstream>

#include "engine/services/Haptics.h"

namespace app {

// A desktop has no motor: the vibrations the game asks for are written one a line to a file
// of the data folder instead, so that testers and tests see what a phone would have played.
class HapticsJournal : public engine::Haptics {
 public:
  explicit HapticsJournal(const std::filesystem::path& file);

  void Play(engine::HapticPreset preset) override;

 private:
  std::ofstream file_;
};

}  // namespace app
