#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace app {

// The command-line checks CLI11 does not make itself.
class OptionChecks {
 public:
  // A finite number: CLI11's range check lets NaN through.
  static CLI::Validator Finite();
  // A file whose folder may be written or made, so that a capture is refused before the
  // first frame rather than after the whole run.
  static CLI::Validator InWritableFolder();
  // The first argument written as "--name=" with nothing after the "=", which CLI11 would
  // fill with the next argument.
  static std::optional<std::string> EmptyValue(int argc, const char* const* argv);
};

}  // namespace app
