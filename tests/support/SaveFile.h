#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// One row of a save file, read straight from SQLite.
struct SavedEntry {
  std::string kind;
  std::string text;  // the value as SQLite renders it as text
};

// Reads every entry of a save file; std::nullopt when the file does not exist, none when it
// holds no table yet.
std::optional<std::map<std::string, SavedEntry>> ReadSaveFile(const std::filesystem::path& file);
// Writes (or replaces) entries of a save file, as a save made by an earlier run would hold
// them; `kind` is "int", "float" or "string".
struct SeededEntry {
  std::string key;
  std::string kind;
  std::string value;
};
void WriteSaveEntries(const std::filesystem::path& file, const std::vector<SeededEntry>& entries);
// SQLite's integrity check of the file: "ok" when it is sound.
std::string IntegrityCheck(const std::filesystem::path& file);

}  // namespace testing_support
