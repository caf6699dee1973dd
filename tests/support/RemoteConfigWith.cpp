/*
 * Turns two lists of fields into named remote items and hands them to a new configuration.
 */
#include "tests/support/RemoteConfigWith.h"

#include <map>
#include <string>

namespace testing_support {

std::unique_ptr<engine::RemoteConfig> RemoteConfigWith(const RemoteFields& switches,
                                                       const RemoteFields& adSettings) {
  std::map<std::string, engine::RemoteConfigItem, std::less<>> items;
  // Leaving the item out keeps the record absent, which differs from a record present with no
  // fields.
  if (!switches.empty()) {
    items.emplace("SpinBaseConfig", engine::RemoteConfigItem("SpinBaseConfig", switches));
  }
  if (!adSettings.empty()) {
    items.emplace("AdConfig", engine::RemoteConfigItem("AdConfig", adSettings));
  }
  return std::make_unique<engine::RemoteConfig>("Default", std::move(items));
}

}  // namespace testing_support
