/*
 * Appends each analytics call to a file as one JSON object on its own line. The event methods
 * start the object with LineStart, add their fields in the order they are to appear, and pass it
 * through Dump to WriteLine. The log is kept as a pointer, so it must outlive this object.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json PropertiesJson(const AnalyticsProperties& properties) {
  Json object = Json::object();
  for (const auto& [name, value] : properties) {
    // Assigns the value in its held type, so a number is written as 5 and not as "5".
    std::visit([&](const auto& typed) { object[name] = typed; }, value);
  }
  return object;
}

// The fields every line starts with.
Json LineStart(std::string_view kind) {
  Json line = Json::object();
  line["at"] = GetClock().Now().ToIsoString();
  line["kind"] = kind;
  return line;
}

// One line of text. A text that is not UTF-8 must not throw out of an analytics call.
std::string Dump(const Json& line) {
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Append mode keeps the lines of earlier runs. A missing parent folder is not created, so opening
// then fails.
JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file, Log& log)
    : path_(file), file_(file, std::ios::app), log_(&log) {
  if (!file_) log_->Warning(fmt::format("Cannot open the analytics log {}", path_.string()));
}

void JsonLinesAnalytics::GameInteractable() {
  Json line = LineStart("interactable");
  // Written even though it is empty, so lines of every kind have "properties".
  line["properties"] = Json::object();
  WriteLine(Dump(line));
}

void JsonLinesAnalytics::LevelStarted(std::string_view level,
                                      const AnalyticsProperties& properties) {
  Json line = LineStart("level_started");
  line["name"] = level;
  line["properties"] = PropertiesJson(properties);
  WriteLine(Dump(line));
}

void JsonLinesAnalytics::LevelFinished(bool complete, int score, std::string_view level,
                                       const AnalyticsProperties& properties) {
  Json line = LineStart("level_finished");
  line["name"] = level;
  line["complete"] = complete;
  line["score"] = score;
  line["properties"] = PropertiesJson(properties);
  WriteLine(Dump(line));
}

void JsonLinesAnalytics::CustomEvent(std::string_view name, const AnalyticsProperties& properties) {
  Json line = LineStart("event");
  line["name"] = name;
  line["properties"] = PropertiesJson(properties);
  WriteLine(Dump(line));
}

void JsonLinesAnalytics::WriteLine(const std::string& line) {
  // The constructor has already warned about a file that did not open.
  if (!file_.is_open()) return;
  file_ << line << '\n';
  file_.flush();
  // Nothing clears the stream's error state, so after one failure later lines are dropped and this
  // branch is reached each time; the path as topic keeps it to one warning.
  if (!file_) {
    log_->WarningOnce(path_.string(),
                      fmt::format("Writing the analytics log {} failed", path_.string()));
  }
}

}  // namespace engine
