#pragma once

#include <optional>
#include <string_view>

#include "engine/text/DateTime.h"

namespace app {

// The local date-time of --start-time, written YYYY-MM-DDTHH:MM:SS; std::nullopt when the text
// is not of that form or names no real date and time.
std::optional<engine::DateTime> ParseStartTime(std::string_view text);

}  // namespace app
