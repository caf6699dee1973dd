/*
 * Starts a program with fork and execv and reduces its end to one integer. In the parent the
 * constructor returns as soon as the process id is known; the child goes on to apply environment,
 * log and file limit, then replaces itself with the program. Wait collects the status once and
 * keeps it for later calls.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

ChildProcess::ChildProcess(std::string program, std::vector<std::string> arguments,
                           std::map<std::string, std::string> environment,
                           std::filesystem::path logFile,
                           std::optional<std::uintmax_t> fileSizeLimit) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ > 0) return;
  for (const auto& [name, value] : environment) {
    if (value.empty()) {
      unsetenv(name.c_str());
    } else {
      setenv(name.c_str(), value.c_str(), 1);
    }
  }
  if (!logFile.empty()) {
    int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
  }
  if (fileSizeLimit) LimitFileSize(*fileSizeLimit);
  std::vector<char*> raw;
  // These pointers refer to the strings in argv, which must stay unchanged until execv, and the
  // list must end with a null pointer.
  for (auto& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);
  execv(program.c_str(), raw.data());
  // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied from the
  // parent.
  _exit(127);
}

void ChildProcess::LimitFileSize(std::uintmax_t bytes) {
  signal(SIGXFSZ, SIG_IGN);  // the ignored signal stays ignored across exec
  rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  setrlimit(RLIMIT_FSIZE, &limit);
}

ChildProcess::~ChildProcess() {
  // A child that was never waited for is killed and collected, so it does not remain as a zombie.
  if (pid_ > 0 && !waited_) {
    kill(pid_, SIGKILL);
    Wait();
  }
}

void ChildProcess::Kill(int signal) {
  // Once collected, the process id may belong to another process, so no signal is sent.
  if (pid_ > 0 && !waited_) kill(pid_, signal);
}

int ChildProcess::Wait() {
  if (!waited_) {
    waitpid(pid_, &status_, 0);
    waited_ = true;
  }
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  if (WIFSIGNALED(status_)) return 128 + WTERMSIG(status_);
  return -1;
}

int ChildProcess::Run(std::string program, std::vector<std::string> arguments,
                      std::map<std::string, std::string> environment, std::filesystem::path logFile,
                      std::optional<std::uintmax_t> fileSizeLimit) {
  ChildProcess child(std::move(program), std::move(arguments), std::move(environment),
                     std::move(logFile), fileSizeLimit);
  return child.Wait();
}

}  // namespace testing_support
