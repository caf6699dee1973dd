#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/WindowModule.h"

namespace app {

// Loads the window module, the first time a window opens. It is looked for only in the folder
// of the running binary: never in the current directory, the library path of the environment
// or a path from the command line, so that no other file can run as the game's window.
class WindowModuleLoader {
 public:
  // The module's table, or null with the reason in `error`, which names the file.
  static const WindowModuleTable* Load(std::string& error);

 private:
  // Where the module must be: beside the running binary. Empty when the binary cannot say
  // where it is.
  static std::optional<std::filesystem::path> ModulePath();
  static const WindowModuleTable* LoadFrom(const std::filesystem::path& file, std::string& error);
};

}  // namespace app
