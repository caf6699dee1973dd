#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace testing_support {

// One row of a save file, read straight from SQLite.
struct SavedEntry {
  std::string kind;
  std::string text;  // the value as SQLite renders it as text
};

// Reads every entry of a save file; std::nullopt when the file does not exist, none when it
// holds no table yet.
std::optional<std::map<std::string, SavedEntry>> ReadSaveFile(const std::filesystem::path& file);
// Writes `entries` into a save file in the game's schema (ints and floats from their text),
// creating it when missing: a save as an earlier session would leave it.
void WriteSaveFile(const std::filesystem::path& file,
                   const std::map<std::string, SavedEntry>& entries);
// SQLite's integrity check of the file: "ok" when it is sound.
std::string IntegrityCheck(const std::filesystem::path& file);

}  // namespace testing_support
