#pragma once

namespace engine {

enum class HapticPreset { LightImpact, HeavyImpact, RigidImpact };

// Preset vibrations. A desktop has no motor, so the default plays nothing.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticPreset /*preset*/) {}
};

}  // namespace engine
