#pragma once

#include "engine/services/RemoteConfig.h"
#include "game/core/Config/Config.h"

namespace game {

// The get-or-default of each configuration record: the class defaults, with every field of the
// class's remote item that has the right type and a finite value laid over them. A field of the
// wrong type or not finite keeps its default, with a warning; so does an unknown one.
class ConfigLoader {
 public:
  // The class names of the remote items.
  static constexpr const char* kAdConfigClass = "AdConfig";
  static constexpr const char* kAmountConfigClass = "AmountConfig";
  static constexpr const char* kSpinBaseConfigClass = "SpinBaseConfig";

  static Config::AdConfig LoadAdConfig(const engine::RemoteConfig& remote);
  static Config::AmountConfig LoadAmountConfig(const engine::RemoteConfig& remote);
  static Config::SpinBaseConfig LoadSpinBaseConfig(const engine::RemoteConfig& remote);
};

}  // namespace game
