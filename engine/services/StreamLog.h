#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/services/Log.h"

namespace engine {

// Appends each line to the file, after the local time, and writes warnings and errors to
// standard error too. Without a file every line goes to standard error.
class StreamLog : public Log {
 public:
  StreamLog() = default;
  explicit StreamLog(const std::filesystem::path& file);

  void Write(LogLevel level, std::string_view line) override;

 private:
  std::ofstream file_;
};

}  // namespace engine
