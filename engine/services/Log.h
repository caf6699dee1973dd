#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The debug log: text lines for developers, never shown to the player.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;

  void Info(std::string_view line) { Write(LogLevel::Info, line); }
  void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }

  // Writes the warning only the first time `topic` is reported, so a value read every frame
  // does not flood the log.
  void WarningOnce(std::string_view topic, std::string_view line) {
    if (reported_.emplace(topic).second) Warning(line);
  }

 private:
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
