#include "engine/services/RemoteConfig.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/Log.h"

namespace engine {
namespace {

// Members are kept by name: an ordered object looks up each new member among all before it,
// which makes a file of many keys quadratic to read.
using Json = nlohmann::json;

// JSON has no words for the values that are not numbers, but a hand-written or a careless
// remote file may still hold NaN or Infinity. They are read as those doubles (so the field's
// reader refuses them as not finite) rather than failing the whole file: each bare word is
// turned into a marked string first. The mark as the JSON text writes it, and as the parsed
// string holds it:
constexpr std::string_view kNonFiniteMarkJson = "\\u0000non-finite:";
constexpr std::string_view kNonFiniteMark{"\0non-finite:", 12};

struct NonFiniteWord {
  std::string_view word;
  double value;
};
const NonFiniteWord kNonFiniteWords[] = {
    {"-Infinity", -std::numeric_limits<double>::infinity()},
    {"Infinity", std::numeric_limits<double>::infinity()},
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
};

// Whether the text at `at` is one of the bare words, ending there.
const NonFiniteWord* NonFiniteWordAt(std::string_view text, std::size_t at) {
  for (const auto& nonFinite : kNonFiniteWords) {
    if (text.substr(at, nonFinite.word.size()) != nonFinite.word) continue;
    const std::size_t end = at + nonFinite.word.size();
    if (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) continue;
    return &nonFinite;
  }
  return nullptr;
}

// Marks the bare words where a value stands, never where a key does: {NaN: 1} stays the
// malformed JSON it is. One pass over the text.
std::string MarkNonFiniteWords(std::string_view text) {
  std::string marked;
  marked.reserve(text.size());
  std::vector<char> open;  // the '{' and '[' the text is inside of
  bool atKey = false;      // inside an object, before the ':' of a member
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (inString) {
      marked += c;
      if (c == '\\' && at + 1 < text.size()) {
        marked += text[++at];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '{':
        open.push_back(c);
        atKey = true;
        break;
      case '[':
        open.push_back(c);
        atKey = false;
        break;
      case '}':
      case ']':
        if (!open.empty()) open.pop_back();
        atKey = false;
        break;
      case ',':
        atKey = !open.empty() && open.back() == '{';
        break;
      case ':':
        atKey = false;
        break;
      default:
        if (!atKey) {
          if (const NonFiniteWord* nonFinite = NonFiniteWordAt(text, at)) {
            marked += fmt::format("\"{}{}\"", kNonFiniteMarkJson, nonFinite->word);
            at += nonFinite->word.size() - 1;
            continue;
          }
        }
        break;
    }
    marked += c;
  }
  return marked;
}

// The double of a marked word, if `text` is one.
std::optional<double> NonFiniteOf(const std::string& text) {
  if (text.compare(0, kNonFiniteMark.size(), kNonFiniteMark) != 0) return std::nullopt;
  for (const auto& nonFinite : kNonFiniteWords) {
    if (text.substr(kNonFiniteMark.size()) == nonFinite.word) return nonFinite.value;
  }
  return std::nullopt;
}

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
    case Json::value_t::string: {
      std::string text = json.get<std::string>();
      if (auto nonFinite = NonFiniteOf(text)) return *nonFinite;
      return text;
    }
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

// The first kMaxCohortCharacters characters of a UTF-8 name.
std::string CutCohortName(std::string_view name) {
  // Counted in characters, and cut between them: a byte of a character's continuation starts
  // 10xxxxxx.
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const bool startsACharacter = (static_cast<unsigned char>(name[at]) & 0xC0) != 0x80;
    if (startsACharacter && characters++ == RemoteConfig::kMaxCohortCharacters) {
      return std::string(name.substr(0, at));
    }
  }
  return std::string(name);
}

std::string TooLarge(std::string_view source, std::uintmax_t size) {
  return fmt::format(
      "Remote config {} has {} bytes, more than the {} read; every record keeps "
      "its defaults",
      source, size, RemoteConfig::kMaxBytes);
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
  return name.empty() ? std::string(RemoteConfig::kDefaultCohort) : CutCohortName(name);
}

}  // namespace

RemoteConfig::RemoteConfig() : cohortName_(kDefaultCohort) {}

RemoteConfig::RemoteConfig(std::string cohortName,
                           std::map<std::string, RemoteConfigItem, std::less<>> items)
    : cohortName_(cohortName.empty() ? std::string(kDefaultCohort) : std::move(cohortName)),
      items_(std::move(items)) {}

RemoteConfig::RemoteConfig(const std::filesystem::path& file, Log& log) : RemoteConfig() {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.Info(fmt::format("No remote config at {}; every record keeps its defaults", file.string()));
    return;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > kMaxBytes) {
    // Refused before it is read: a huge file would hold up the start.
    log.Warning(TooLarge(file.string(), size));
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  *this = FromJson(text.str(), file.string(), log);
}

RemoteConfig RemoteConfig::FromJson(std::string_view text, std::string_view source, Log& log) {
  if (text.size() > kMaxBytes) {
    log.Warning(TooLarge(source, text.size()));
    return RemoteConfig();
  }
  Json root;
  try {
    root = Json::parse(MarkNonFiniteWords(text));
  } catch (const Json::exception& error) {
    log.Warning(fmt::format("Remote config {} cannot be read ({}); every record keeps its defaults",
                            source, error.what()));
    return RemoteConfig();
  }
  if (!root.is_object()) {
    log.Warning(
        fmt::format("Remote config {} is a {}, not a JSON object; every record keeps its defaults",
                    source, root.type_name()));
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
