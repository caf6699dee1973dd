/*
 * Appends each written line to one vector and answers queries by scanning it, so matches come back
 * in the order they were written.
 */
#include "tests/support/RecordingLog.h"

#include <algorithm>

void RecordingLog::Write(engine::LogLevel level, std::string_view line) {
  lines_.push_back({level, std::string(line)});
}

std::vector<std::string> RecordingLog::Matching(
    engine::LogLevel level, std::initializer_list<std::string_view> parts) const {
  std::vector<std::string> found;
  for (const auto& line : lines_) {
    if (line.level != level) continue;
    // With no parts `all_of` is true, so an empty list returns all lines of that level.
    bool hasAll = std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
      return line.text.find(part) != std::string::npos;
    });
    if (hasAll) found.push_back(line.text);
  }
  return found;
}

std::size_t RecordingLog::CountAt(engine::LogLevel level) const {
  return std::count_if(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.level == level; });
}
