/*
 * Runs the game as a child process on a script file and reads back the output it left in the data
 * folder.
 */
#include "tests/support/ScriptedGame.h"

#include <fstream>
#include <iterator>

#include "tests/support/ChildProcess.h"

namespace testing_support {

int ScriptedGame::Play(const std::string& script, std::vector<std::string> extra,
                       const std::string& startTime) {
  // Runs count from 1, so a second `Play` writes script-2.txt beside script-1.txt.
  std::filesystem::path file = data_ / ("script-" + std::to_string(++runs_) + ".txt");
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the child starts.
  std::ofstream(file) << script;
  std::vector<std::string> arguments = {"--headless", "--data-dir", data_.path().string(),
                                        "--seed",     "7",          "--start-time",
                                        startTime,    "--script",   file.string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  // Only LANG speaks for the language, whatever the machine running the tests has set.
  return ChildProcess::Run(
      binary_.string(), arguments,
      {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}},
      data_ / "run.out");
}

std::string ScriptedGame::output() const {
  std::ifstream in(data_ / "run.out");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
