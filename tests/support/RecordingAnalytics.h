#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"

// Analytics that keep every call in order, with its properties, for tests to read.
class RecordingAnalytics : public engine::Analytics {
 public:
  enum class Kind { Interactable, LevelStarted, LevelFinished, Event };

  struct Call {
    Kind kind;
    std::string name;  // empty for the interactable notice
    engine::AnalyticsProperties properties;
    bool complete = false;  // level finish only
    int score = 0;          // level finish only
  };

  void GameInteractable() override;
  void LevelStarted(std::string_view level, const engine::AnalyticsProperties& properties) override;
  void LevelFinished(bool complete, int score, std::string_view level,
                     const engine::AnalyticsProperties& properties) override;
  void CustomEvent(std::string_view name, const engine::AnalyticsProperties& properties) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The names of the custom events, in order.
  std::vector<std::string> EventNames() const;
  // The last custom event of that name, if any.
  const Call* LastEvent(std::string_view name) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};
