/*
 * Appends each analytics call to one list in the order received, for tests to inspect afterwards.
 * The two queries look at custom events only and pass over level and interactable entries.
 */
#include "tests/support/RecordingAnalytics.h"

void RecordingAnalytics::GameInteractable() {
  calls_.push_back({Kind::Interactable, "", {}});
}

void RecordingAnalytics::LevelStarted(std::string_view level,
                                      const engine::AnalyticsProperties& properties) {
  // The text is copied, since a string_view does not keep the caller's characters alive.
  calls_.push_back({Kind::LevelStarted, std::string(level), properties});
}

void RecordingAnalytics::LevelFinished(bool complete, int score, std::string_view level,
                                       const engine::AnalyticsProperties& properties) {
  calls_.push_back({Kind::LevelFinished, std::string(level), properties, complete, score});
}

void RecordingAnalytics::CustomEvent(std::string_view name,
                                     const engine::AnalyticsProperties& properties) {
  calls_.push_back({Kind::Event, std::string(name), properties});
}

std::vector<std::string> RecordingAnalytics::EventNames() const {
  std::vector<std::string> names;
  for (const Call& call : calls_) {
    if (call.kind == Kind::Event) names.push_back(call.name);
  }
  return names;
}

// Searches from the newest entry back, so the latest of several events with the same name is
// found. Returns null if there is none; the pointer refers into this object's list.
const RecordingAnalytics::Call* RecordingAnalytics::LastEvent(std::string_view name) const {
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
    if (call->kind == Kind::Event && call->name == name) return &*call;
  }
  return nullptr;
}
