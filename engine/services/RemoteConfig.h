#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/services/RemoteConfigItem.h"

namespace engine {

class Log;

// The remote configuration: at most one item per class and the player's test cohort. Where no
// item applies the caller builds its class defaults, so the game runs the same offline.
class RemoteConfig {
 public:
  static constexpr std::string_view kDefaultCohort = "Default";
  // A larger file is refused whole, and a longer cohort name cut, so that neither holds up the
  // start nor fills every analytics line.
  static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
  static constexpr std::size_t kMaxCohortCharacters = 64;

  // No remote items: every class keeps its defaults.
  RemoteConfig();
  RemoteConfig(std::string cohortName, std::map<std::string, RemoteConfigItem, std::less<>> items);
  // Reads {"cohort": "B", "items": {"<class>": {"<field>": value, ...}, ...}}; a class may also
  // hold a list of items, of which the first counts. A missing file (info), a malformed one or
  // one over kMaxBytes (a warning) gives no remote items.
  RemoteConfig(const std::filesystem::path& file, Log& log);

  // The same as the file constructor, from the JSON text itself; `source` names it in the log.
  static RemoteConfig FromJson(std::string_view text, std::string_view source, Log& log);

  // The item of a class, or nullptr when the class has none.
  const RemoteConfigItem* Item(std::string_view className) const;
  // "Default" when the configuration names no cohort.
  const std::string& cohortName() const { return cohortName_; }

 private:
  std::string cohortName_;
  std::map<std::string, RemoteConfigItem, std::less<>> items_;
};

}  // namespace engine
