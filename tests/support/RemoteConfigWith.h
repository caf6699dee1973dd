#pragma once

#include <memory>
#include <vector>

#include "engine/services/RemoteConfig.h"

namespace testing_support {

using RemoteFields = std::vector<engine::RemoteConfigItem::Field>;

// A remote configuration with the given "SpinBaseConfig" switches and "AdConfig" settings; an
// empty list leaves that record without a remote item.
std::unique_ptr<engine::RemoteConfig> RemoteConfigWith(const RemoteFields& switches,
                                                       const RemoteFields& adSettings = {});

}  // namespace testing_support
