#include "engine/services/RemoteConfig.h"

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

RemoteConfigItem::Value ValueOf(const Json& json) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return json.get<bool>();
    case Json::value_t::number_integer:
      return json.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
      // Beyond the int64 range it can only be a float.
      const auto whole = json.get<std::uint64_t>();
      if (whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<double>(whole);
      }
      return static_cast<std::int64_t>(whole);
    }
    case Json::value_t::number_float:
      return json.get<double>();
    case Json::value_t::string:
      return json.get<std::string>();
    default:
      return RemoteConfigItem::Unusable{json.type_name()};
  }
}

std::optional<RemoteConfigItem> ItemOf(const std::string& className, const Json& json,
                                       std::string_view source, Log& log) {
  const Json* object = &json;
  if (json.is_array()) {
    if (json.empty()) return std::nullopt;
    object = &json.front();
  }
  if (!object->is_object()) {
    log.Warning(fmt::format("Remote config {}: the item of {} is a {}, not an object; ignored",
                            source, className, object->type_name()));
    return std::nullopt;
  }
  std::vector<RemoteConfigItem::Field> fields;
  for (const auto& [name, value] : object->items()) fields.emplace_back(name, ValueOf(value));
  return RemoteConfigItem(className, std::move(fields));
}

std::string CohortOf(const Json& root, std::string_view source, Log& log) {
  const auto cohort = root.find("cohort");
  if (cohort == root.end() || cohort->is_null()) return std::string(RemoteConfig::kDefaultCohort);
  if (!cohort->is_string()) {
    log.Warning(fmt::format("Remote config {}: the cohort is a {}, not a string; using {}", source,
                            cohort->type_name(), RemoteConfig::kDefaultCohort));
    return std::string(RemoteConfig::kDefaultCohort);
  }
  const auto name = cohort->get<std::string>();
  return name.empty() ? std::string(RemoteConfig::kDefaultCohort) : name;
}

}  // namespace

RemoteConfig::RemoteConfig() : cohortName_(kDefaultCohort) {}

RemoteConfig::RemoteConfig(std::string cohortName,
                           std::map<std::string, RemoteConfigItem, std::less<>> items)
    : cohortName_(cohortName.empty() ? std::string(kDefaultCohort) : std::move(cohortName)),
      items_(std::move(items)) {}

RemoteConfig::RemoteConfig(const std::filesystem::path& file, Log& log) : RemoteConfig() {
  std::ifstream in(file);
  if (!in) {
    log.Info(fmt::format("No remote config at {}; every record keeps its defaults", file.string()));
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  *this = FromJson(text.str(), file.string(), log);
}

RemoteConfig RemoteConfig::FromJson(std::string_view text, std::string_view source, Log& log) {
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    log.Warning(fmt::format(
        "Remote config {} is not a JSON object; every record keeps its defaults", source));
    return RemoteConfig();
  }
  std::map<std::string, RemoteConfigItem, std::less<>> items;
  if (const auto listed = root.find("items"); listed != root.end()) {
    if (listed->is_object()) {
      for (const auto& [className, json] : listed->items()) {
        if (auto item = ItemOf(className, json, source, log)) {
          items.emplace(className, std::move(*item));
        }
      }
    } else {
      log.Warning(fmt::format("Remote config {}: \"items\" is a {}, not an object; ignored", source,
                              listed->type_name()));
    }
  }
  return RemoteConfig(CohortOf(root, source, log), std::move(items));
}

const RemoteConfigItem* RemoteConfig::Item(std::string_view className) const {
  const auto found = items_.find(className);
  return found == items_.end() ? nullptr : &found->second;
}

}  // namespace engine
