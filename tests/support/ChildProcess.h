#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Runs a program as a child process with extra environment variables (an empty value unsets
// the variable). Standard output and error go to `logFile` when one is given. With a
// `fileSizeLimit`, no file can be written past that many bytes, and such a write fails as on
// a full disk.
class ChildProcess {
 public:
  ChildProcess(std::string program, std::vector<std::string> arguments,
               std::map<std::string, std::string> environment = {},
               std::filesystem::path logFile = {},
               std::optional<std::uintmax_t> fileSizeLimit = std::nullopt);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  void Kill(int signal);
  // The exit code, or 128 + the signal that ended it.
  int Wait();

  // Limits the size of every file this process writes (for a forked child): a write past
  // `bytes` fails as on a full disk instead of killing the process.
  static void LimitFileSize(std::uintmax_t bytes);

  // Starts the program and waits for it.
  static int Run(std::string program, std::vector<std::string> arguments,
                 std::map<std::string, std::string> environment = {},
                 std::filesystem::path logFile = {},
                 std::optional<std::uintmax_t> fileSizeLimit = std::nullopt);

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int status_ = 0;
};

}  // namespace testing_support
