/*
 * Appends the name of each requested vibration to a text file.
 */
#include "app/HapticsJournal.h"

namespace app {
namespace {

const char* NameOf(engine::HapticPreset preset) {
  switch (preset) {
    case engine::HapticPreset::LightImpact:
      return "light";
    case engine::HapticPreset::HeavyImpact:
      return "heavy";
    case engine::HapticPreset::RigidImpact:
      return "rigid";
  }
  return "unknown";
}

}  // namespace

// Append mode keeps the lines of earlier runs.
HapticsJournal::HapticsJournal(const std::filesystem::path& file) : file_(file, std::ios::app) {}

void HapticsJournal::Play(engine::HapticPreset preset) {
  // Flushing each line lets a reader follow the file while the game runs.
  if (file_.is_open()) file_ << NameOf(preset) << '\n' << std::flush;
}

}  // namespace app
