#include "app/WindowModuleLoader.h"

#include <dlfcn.h>

namespace app {

const WindowModuleTable* WindowModuleLoader::Load(std::string& error) {
  auto file = ModulePath();
  if (!file) {
    error = std::string("the game cannot find its own folder, where ") + kWindowModuleFile +
            " should be";
    return nullptr;
  }
  return LoadFrom(*file, error);
}

std::optional<std::filesystem::path> WindowModuleLoader::ModulePath() {
  std::error_code error;
  std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !binary.is_absolute()) return std::nullopt;
  return binary.parent_path() / kWindowModuleFile;
}

const WindowModuleTable* WindowModuleLoader::LoadFrom(const std::filesystem::path& file,
                                                      std::string& error) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) {
    error = "the window module " + file.string() +
            " is missing (it is built beside the game; build it again)";
    return nullptr;
  }
  // The path is absolute, so dlopen searches no folder. Every symbol is bound now: a module
  // that does not fit this binary fails here, not in the middle of a frame.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = "the window module " + file.string() + " cannot be loaded: " + dlerror();
    return nullptr;
  }
  using Entry = const WindowModuleTable* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(handle, kWindowModuleEntry));
  const WindowModuleTable* table = entry ? entry() : nullptr;
  if (table == nullptr) {
    error = "the window module " + file.string() + " is not one of this game's (no " +
            kWindowModuleEntry + ")";
  } else if (table->version != kWindowModuleVersion) {
    error = "the window module " + file.string() + " is version " + std::to_string(table->version) +
            ", this game needs version " + std::to_string(kWindowModuleVersion) +
            " (build it again)";
    table = nullptr;
  }
  // A module in use is never closed: SDL and ImGui keep process-wide state until the exit.
  if (table == nullptr) dlclose(handle);
  return table;
}

}  // namespace app
