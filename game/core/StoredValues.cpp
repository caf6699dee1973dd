/*
 * Converts game values to and from the entries of the store. Readers replace what they cannot use
 * with the caller's default, a clamped number or no date, so callers need no checks of their own
 * on the stored text. ReadStoredAmount builds on ReadStoredDouble and adds a range test.
 */
#include "game/core/StoredValues.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/text/NumberText.h"
#include "engine/text/StoredDate.h"
#include "game/core/Managers/GameController.h"

namespace game {

std::string StrWithMapID(std::string_view key, int id) {
  // The key "Upgrade_Income" with id 3 becomes "Upgrade_Income_3".
  return fmt::format("{}_{}", key, id);
}

void WriteStoredDouble(std::string_view key, double value) {
  // A refused write leaves the previously stored text in place.
  if (!std::isfinite(value)) {
    engine::GetLog().Warning(
        fmt::format("Refused to store {} = {}: not a number", key, engine::FormatG17(value)));
    return;
  }
  engine::GetStore().SetString(key, engine::FormatG17(value));
}

double ReadStoredDouble(std::string_view key, double defaultValue) {
  std::string text = engine::GetStore().GetString(key, "-");
  if (text == "-") return defaultValue;
  if (auto value = engine::ParseInvariantDouble(text)) return *value;
  engine::GetLog().WarningOnce(
      key, fmt::format("The stored number {} is not a number (\"{}\"); using {}", key, text,
                       engine::FormatG17(defaultValue)));
  return defaultValue;
}

double ReadStoredAmount(std::string_view key, double defaultValue) {
  double value = ReadStoredDouble(key, defaultValue);
  // A number can parse and still be negative, so the test runs on the parsed value. The default is
  // returned without such a test, so callers must pass a usable one.
  if (std::isfinite(value) && value >= 0.0) return value;
  engine::GetLog().WarningOnce(
      key, fmt::format("The stored amount {} is {}; using {}", key, engine::FormatG17(value),
                       engine::FormatG17(defaultValue)));
  return defaultValue;
}

StoredMaps ReadStoredMaps() {
  constexpr int kMapCount = GameController::kMapCount;
  engine::Store& store = engine::GetStore();
  int maxMapID = std::clamp(store.GetInt("MaxMapID", 1), 1, kMapCount);
  // A stored MapID of 9 with a MaxMapID of 4 gives min(9, 4) = 4, and a MapID of 0 is raised to 1.
  // Only the returned values are corrected; the store keeps its own.
  int mapID = std::min(std::clamp(store.GetInt("MapID", 1), 1, kMapCount), maxMapID);
  return {mapID, maxMapID};
}

void WriteStoredDate(std::string_view key, const engine::DateTime& localTime) {
  char text[engine::kStoredDateChars];
  engine::GetStore().SetString(key, engine::EncodeStoredDate(localTime, text));
}

void WriteStoredNow(std::string_view key) {
  char text[engine::kStoredDateChars];
  engine::GetStore().SetString(key,
                               engine::EncodeStoredUtcTicks(engine::GetClock().UtcTicksNow(), text));
}

std::optional<engine::DateTime> ReadStoredDate(std::string_view key) {
  std::string text = engine::GetStore().GetString(key, "");
  if (text.empty()) return std::nullopt;
  if (auto date = engine::DecodeStoredDate(text)) return date;
  engine::GetLog().WarningOnce(
      key,
      fmt::format("The stored date {} is not a date (\"{}\"); treating it as none", key, text));
  return std::nullopt;
}

}  // namespace game
