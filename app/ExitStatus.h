#pragma once

namespace app {

// The exit statuses of the save and of the command line; the README lists them all.
inline constexpr int kExitSaveFailed = 4;      // the last save on the way out failed
inline constexpr int kExitSaveNotOpened = 5;   // the save is there but cannot be written
inline constexpr int kExitBadCommandLine = 6;  // an option or value that is refused

}  // namespace app
