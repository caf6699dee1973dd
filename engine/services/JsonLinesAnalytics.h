#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/Analytics.h"

namespace engine {

class Log;

// Analytics written as JSON lines, one object a line, appended and flushed at once:
//   {"at": "<local time>", "kind": "event", "name": "...", "properties": {...}}
// The kinds are "interactable" (no name), "level_started", "level_finished" (with "complete"
// and "score" before the properties) and "event". Properties keep their order and their types.
// The time comes from the engine's clock, so a headless run logs its virtual time.
class JsonLinesAnalytics : public Analytics {
 public:
  // Failures to open or write the file are logged once; the game goes on without analytics.
  JsonLinesAnalytics(const std::filesystem::path& file, Log& log);

  void GameInteractable() override;
  void LevelStarted(std::string_view level, const AnalyticsProperties& properties) override;
  void LevelFinished(bool complete, int score, std::string_view level,
                     const AnalyticsProperties& properties) override;
  void CustomEvent(std::string_view name, const AnalyticsProperties& properties) override;

 private:
  void WriteLine(const std::string& line);

  std::filesystem::path path_;
  std::ofstream file_;
  Log* log_;
};

}  // namespace engine
