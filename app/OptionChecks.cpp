/*
 * Supplies checks for option values, two as CLI11 validators and one as a scan of the raw
 * arguments. A validator returns an empty string to accept the value and a message to refuse it.
 */
#include "app/OptionChecks.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string_view>

namespace app {

CLI::Validator OptionChecks::Finite() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0.0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value)) {
          return "not a finite number: " + text;
        }
        return {};
      },
      "FINITE");
}

CLI::Validator OptionChecks::InWritableFolder() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // The capture makes missing folders, so the nearest one that exists must take them.
        std::filesystem::path folder = std::filesystem::absolute(text).parent_path();
        std::error_code error;
        // With only /tmp present, /tmp/a/b/shot.png climbs from /tmp/a/b to /tmp; the root has no
        // relative path, which ends the climb.
        while (!std::filesystem::exists(folder, error) && folder.has_relative_path()) {
          folder = folder.parent_path();
        }
        if (!std::filesystem::is_directory(folder, error)) {
          return folder.string() + " is not a folder";
        }
        if (::access(folder.c_str(), W_OK) != 0) {
          return "the folder " + folder.string() + " cannot be written";
        }
        return {};
      },
      "FILE IN A WRITABLE FOLDER");
}

std::optional<std::string> OptionChecks::EmptyValue(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    // After a bare "--" the arguments are positional, so a later "--x=" is plain text.
    if (argument == "--") break;
    if (argument.starts_with("--") && argument.ends_with("=")) return std::string(argument);
  }
  return std::nullopt;
}

}  // namespace app
