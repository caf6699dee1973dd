#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace app {

// The text of a --script file: one action a line, "<time> <action> <arguments>", where the time
// is game seconds since the start or "+S" after the previous action; "#" at the start of a
// word begins a comment; blank lines are skipped. docs/scripting.md describes every action.
class ScriptFile {
 public:
  // The actions of the file, or std::nullopt with `error` naming the file, the line and what
  // was expected there.
  static std::optional<std::vector<engine::InputAction>> Load(const std::filesystem::path& file,
                                                              std::string& error);
  static std::optional<std::vector<engine::InputAction>> Parse(std::string_view text,
                                                               std::string_view fileName,
                                                               std::string& error);
};

}  // namespace app
