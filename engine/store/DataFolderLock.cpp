/*
 * Holds an exclusive flock through a move-only object. Acquire returns one only once the lock is
 * held; each failure fills `error` instead. The descriptor then has a single owner: a move leaves
 * -1 behind, and Release closes it.
 */
#include "engine/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                      const Owner& owner, std::string& error) {
  std::error_code folderError;
  std::filesystem::create_directories(folder, folderError);
  if (folderError) {
    error =
        fmt::format("cannot make the data folder {}: {}", folder.string(), folderError.message());
    return std::nullopt;
  }
  std::filesystem::path file = folder / owner.lockFileName;
  // O_CLOEXEC keeps the descriptor out of programs started with exec, which could otherwise hold
  // the lock after this one ends.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("cannot open the lock file {}: {}", file.string(), std::strerror(errno));
    return std::nullopt;
  }
  int result;
  do {
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting; only a call interrupted
    // by a signal is repeated.
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Saved first because close may change errno, which picks the message below.
    int lockErrno = errno;
    close(fd);
    if (lockErrno == EWOULDBLOCK) {
      error = fmt::format("another {} is already running with the data folder {}",
                          owner.productName, folder.string());
    } else {
      error = fmt::format("cannot lock the data folder {}: {}", folder.string(),
                          std::strerror(lockErrno));
    }
    return std::nullopt;
  }
  return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far, whose descriptor would otherwise leak.
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  Release();
}

void DataFolderLock::Release() {
  // Closing the only descriptor of the open file releases its lock.
  if (fd_ >= 0) close(fd_);
  // Makes a repeated Release harmless: the old number may by then belong to another file.
  fd_ = -1;
}

}  // namespace engine
