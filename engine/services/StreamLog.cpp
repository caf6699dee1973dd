#include "engine/services/StreamLog.h"

#include <ctime>

namespace engine {
namespace {

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

// The local time to the second, as "2026-12-27 15:40:00".
std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

StreamLog::StreamLog(const std::filesystem::path& file) : file_(file, std::ios::app) {}

void StreamLog::Write(LogLevel level, std::string_view line) {
  // Routine events stay in the file; what went wrong is also said on the terminal.
  if (level != LogLevel::Info || !file_.is_open()) std::cerr << Prefix(level) << line << '\n';
  if (file_.is_open()) file_ << TimeStamp() << ' ' << Prefix(level) << line << std::endl;
}

}  // namespace engine
