#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int, double, bool, std::string>;
// Properties keep the order in which they were added.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

// The publisher's analytics. The default drops every event.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void GameInteractable() {}
  virtual void LevelStarted(std::string_view /*level*/, const AnalyticsProperties& /*properties*/) {
  }
  virtual void LevelFinished(bool /*complete*/, int /*score*/, std::string_view /*level*/,
                             const AnalyticsProperties& /*properties*/) {}
  virtual void CustomEvent(std::string_view /*name*/, const AnalyticsProperties& /*properties*/) {}
};

}  // namespace engine
