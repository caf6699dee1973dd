#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace testing_support {

// The game binary played headless through a script on its own data folder, for end-to-end
// tests: a fixed seed and start time, so that two runs of one script give the same save.
class ScriptedGame {
 public:
  static constexpr const char* kStartTime = "2026-03-01T09:00:00";

  explicit ScriptedGame(std::filesystem::path binary) : binary_(std::move(binary)) {}

  const TempFolder& data() const { return data_; }

  // Writes `script` to a file of the data folder and plays it; `extra` are further arguments
  // (such as "--seconds", "30"). Returns the exit status; what the game wrote to its standard
  // output and error is in `output()`.
  int Play(const std::string& script, std::vector<std::string> extra = {},
           const std::string& startTime = kStartTime);
  std::string output() const;

 private:
  std::filesystem::path binary_;
  TempFolder data_{"candy-script"};
  int runs_ = 0;
};

}  // namespace testing_support
