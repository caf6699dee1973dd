#include "engine/services/StreamLog.h"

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

}  // namespace

StreamLog::StreamLog(const std::filesystem::path& file) : file_(file, std::ios::app) {}

void StreamLog::Write(LogLevel level, std::string_view line) {
  std::cerr << Prefix(level) << line << '\n';
  if (file_.is_open()) file_ << Prefix(level) << line << std::endl;
}

}  // namespace engine
