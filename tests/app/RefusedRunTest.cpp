/*
 * Runs the game as a child process where it must refuse to start or must end in a particular way:
 * a save it cannot open, a last save that fails, a terminate signal during the start, and bad
 * command lines. Each test prepares a temporary folder, starts the binary on it, and then judges
 * the exit status, the captured output and the files left there. The save and command line cases
 * are tables of parameters run through one test body each.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SaveFile.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempFolder;

constexpr int kExitSaveFailed = 4;
constexpr int kExitSaveNotOpened = 5;
constexpr int kExitBadInput = 2;

struct GameRun {
  int exitCode;
  std::string said;
};

// Takes the arguments by value because the common options are put in front of them. The output is
// captured inside the data folder, next to the save.
GameRun RunGame(const TempFolder& data, std::vector<std::string> arguments,
                std::optional<std::uintmax_t> fileSizeLimit = std::nullopt) {
  arguments.insert(arguments.begin(), {"--headless", "--data-dir", data.path().string()});
  int exitCode = ChildProcess::Run(CF_BINARY, arguments, {}, data / "run.out", fileSizeLimit);
  return {exitCode, ReadBytes(data / "run.out")};
}

// One obstacle: make puts it at the path where the game looks for its save, and reason is text the
// refusal must contain. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct SaveInTheWay {
  const char* name;
  std::function<void(const std::filesystem::path& save)> make;
  const char* reason;
  // Root writes whatever the mode bits say, so only others see a read-only save.
  bool onlyWithoutRoot = false;
};

class ASaveThatCannotBeWritten : public testing::TestWithParam<SaveInTheWay> {};

TEST_P(ASaveThatCannotBeWritten, RefusesToStartAndSaysWhy) {
  if (GetParam().onlyWithoutRoot && geteuid() == 0) GTEST_SKIP() << "root may write it";
  TempFolder data;
  const std::filesystem::path save = data / "save.sqlite";
  GetParam().make(save);
  // symlink_status does not follow links, so a link to nothing counts as a link here and not as a
  // missing file. A game that replaced the obstacle with a fresh save would change the type.
  const auto before = std::filesystem::symlink_status(save).type();

  GameRun run = RunGame(data, {"--seconds", "1"});
  EXPECT_EQ(run.exitCode, kExitSaveNotOpened) << run.said;
  EXPECT_NE(run.said.find(GetParam().reason), std::string::npos) << run.said;
  EXPECT_NE(run.said.find("does not start"), std::string::npos) << run.said;
  EXPECT_EQ(std::filesystem::symlink_status(save).type(), before) << "left as it was";
  EXPECT_FALSE(std::filesystem::exists(data / "elsewhere" / "save.sqlite"))
      << "no fresh save at a link's target";
}

// The table is a valid one, which leaves the mode bits as the only obstacle. The inner braces end
// the connection before the file turns read-only.
void MakeReadOnlySave(const std::filesystem::path& save) {
  {
    SqliteConnection(save).Execute(
        "CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT "
        "NULL CHECK(kind IN ('int','float','string')), value NOT NULL)");
  }
  std::filesystem::permissions(
      save, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ASaveThatCannotBeWritten,
    testing::Values(SaveInTheWay{"AFolder",
                                 [](const std::filesystem::path& save) {
                                   std::filesystem::create_directory(save);
                                 },
                                 "it is a folder"},
                    SaveInTheWay{"ALinkToNothing",
                                 [](const std::filesystem::path& save) {
                                   std::filesystem::create_directory(save.parent_path() /
                                                                     "elsewhere");
                                   // The target's folder exists and only the file is missing, so
                                   // opening through the link could create a save there. That is
                                   // what the test's last check looks for.
                                   std::filesystem::create_symlink(
                                       save.parent_path() / "elsewhere" / "save.sqlite", save);
                                 },
                                 "which does not exist"},
                    SaveInTheWay{"AReadOnlyFile", MakeReadOnlySave, "it is read-only", true}),
    [](const testing::TestParamInfo<SaveInTheWay>& info) { return info.param.name; });

TEST(RefusedRun, ASaveThatFailsOnTheWayOutEndsWithItsOwnStatus) {
  TempFolder data;
  // A save larger than any file may grow: the rows the game adds go to pages past the limit,
  // so they reach the write-ahead log but never the file, and the log soon fills.
  {
    SqliteConnection seed(data / "save.sqlite");
    seed.Execute(
        "CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
        "('int','float','string')), value NOT NULL)");
    // Each of the 3000 rows holds 12 characters of key, 6 of kind and 40 of value, about 174000
    // bytes in all, far beyond the 40960 the run below allows.
    seed.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO entries SELECT printf('Ballast%05d', i), 'string', "
        "printf('%.*c', 40, 'x') FROM n");
  }
  GameRun run = RunGame(data, {"--seconds", "20"}, 40 * 1024);
  EXPECT_EQ(run.exitCode, kExitSaveFailed) << run.said;
  EXPECT_NE(run.said.find("the last save failed"), std::string::npos) << run.said;
}

TEST(RefusedRun, ATerminateDuringTheStartStillSavesAndExits) {
  TempFolder data;
  // A remote configuration just under the limit keeps the start busy for a while.
  {
    std::ofstream config(data / "remote.json");
    config << R"({"items": {"AdConfig": {)";
    // The 90000 short entries make a file of about 979000 bytes.
    for (int key = 0; key < 90000; ++key) config << (key ? "," : "") << "\"k" << key << "\":1";
    config << "}}}";
  }
  ChildProcess game(CF_BINARY,
                    {"--headless", "--data-dir", data.path().string(), "--remote-config",
                     (data / "remote.json").string()},
                    {}, data / "run.out");
  // The log opens once the signals are handled, before the configuration is read.
  const auto started = std::chrono::steady_clock::now();
  // A signal sent before the handlers are in place would end the process by default, without a
  // save. The 20 seconds keep the test from hanging on a game that never opens its log; the signal
  // is then sent anyway.
  while (!std::filesystem::exists(data / "candy-factory.log") &&
         std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  game.Kill(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << ReadBytes(data / "run.out");
  ASSERT_TRUE(std::filesystem::exists(data / "save.sqlite"));
  EXPECT_EQ(testing_support::IntegrityCheck(data / "save.sqlite"), "ok");
}

// The table is built before any test has its folder, so DATA at the start of an argument stands
// for it and the test puts the real path in.
struct BadCommandLine {
  const char* name;
  std::vector<std::string> arguments;
  const char* said;
};

class ABadCommandLine : public testing::TestWithParam<BadCommandLine> {};

TEST_P(ABadCommandLine, IsRefusedBeforeTheFirstFrame) {
  TempFolder data;
  std::ofstream(data / "a-file") << "not a folder";
  std::vector<std::string> arguments = GetParam().arguments;
  for (auto& argument : arguments) {
    if (argument.starts_with("DATA")) argument.replace(0, 4, data.path().string());
  }
  auto started = std::chrono::steady_clock::now();
  // Started without RunGame, which would add --headless and a data folder of its own; the capture
  // case runs without --headless.
  int exitCode = ChildProcess::Run(CF_BINARY, arguments, {}, data / "run.out");
  auto took = std::chrono::steady_clock::now() - started;
  std::string said = ReadBytes(data / "run.out");
  EXPECT_EQ(exitCode, kExitBadInput) << said;
  EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
  EXPECT_FALSE(std::filesystem::exists(data / "save.sqlite")) << "no frame was played";
  // A run that played on would go on forever; this is only a guard against hanging.
  EXPECT_LT(took, std::chrono::seconds(30));
}

// The word nan is read as a number by common parsers, so it takes a separate check for finiteness
// to refuse it. The empty --remote-config= must not swallow the --seconds after it. The capture
// path runs through a-file, a regular file that cannot hold shot.png.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ABadCommandLine,
    testing::Values(BadCommandLine{"SecondsNotANumber",
                                   {"--headless", "--data-dir", "DATA", "--seconds", "nan"},
                                   "not a finite number"},
                    BadCommandLine{
                        "AnEmptyValue",
                        {"--headless", "--data-dir", "DATA", "--remote-config=", "--seconds", "1"},
                        "--remote-config= needs a value"},
                    BadCommandLine{"ACaptureUnderAFile",
                                   {"--data-dir", "DATA", "--seconds", "1", "--capture",
                                    "DATA/a-file/shot.png"},
                                   "is not a folder"}),
    [](const testing::TestParamInfo<BadCommandLine>& info) { return info.param.name; });

}  // namespace
