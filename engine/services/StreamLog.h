#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/services/Log.h"

namespace engine {

// Writes each line to standard error and, when a file is given, appends it there too.
class StreamLog : public Log {
 public:
  StreamLog() = default;
  explicit StreamLog(const std::filesystem::path& file);

  void Write(LogLevel level, std::string_view line) override;

 private:
  std::ofstream file_;
};

}  // namespace engine
