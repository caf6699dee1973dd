#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace testing_support {

// One row of a save file, read straight from SQLite.
struct SavedEntry {
  std::string kind;
  std::string text;  // the value as SQLite renders it as text
};

// Reads every entry of a save file; std::nullopt when the file does not exist, none when it
// holds no table yet.
std::optional<std::map<std::string, SavedEntry>> ReadSaveFile(const std::filesystem::path& file);
// Stores entries into a save file that a run has made, as an earlier session would have left
// them: an int as 'int', a text (dates, doubles) as 'string'. Throws when the file cannot be
// written.
using SavedValue = std::variant<int, std::string>;
void WriteSaveEntries(const std::filesystem::path& file,
                      const std::map<std::string, SavedValue>& entries);
// SQLite's integrity check of the file: "ok" when it is sound.
std::string IntegrityCheck(const std::filesystem::path& file);

}  // namespace testing_support
