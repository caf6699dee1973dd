#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Runs a program as a child process with extra environment variables (an empty value unsets
// the variable). Standard output and error go to `logFile` when one is given.
class ChildProcess {
 public:
  ChildProcess(std::string program, std::vector<std::string> arguments,
               std::map<std::string, std::string> environment = {},
               std::filesystem::path logFile = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  void Kill(int signal);
  // The exit code, or 128 + the signal that ended it.
  int Wait();

  // Starts the program and waits for it.
  static int Run(std::string program, std::vector<std::string> arguments,
                 std::map<std::string, std::string> environment = {},
                 std::filesystem::path logFile = {});

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int status_ = 0;
};

}  // namespace testing_support
