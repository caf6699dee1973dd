#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Log.h"

// A log that keeps every line with its level, for tests to read.
class RecordingLog : public engine::Log {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  void Write(engine::LogLevel level, std::string_view line) override;

  const std::vector<Line>& lines() const { return lines_; }
  // The lines of one level that contain every one of `parts`.
  std::vector<std::string> Matching(engine::LogLevel level,
                                    std::initializer_list<std::string_view> parts) const;
  std::size_t CountAt(engine::LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
};
