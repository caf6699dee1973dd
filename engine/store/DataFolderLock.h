#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Keeps a second program off the same data folder: the owner's lock file in the folder,
// locked with flock for as long as this object lives. flock locks belong to an open
// file description, so a second Acquire is refused in the same process as in another one.
// The lock file itself is left in place; only the lock goes.
class DataFolderLock {
 public:
  // The program that locks: the lock file's name and how the player knows the program.
  struct Owner {
    std::string lockFileName;
    std::string productName;
  };

  // Makes the folder when it is missing. On failure `error` says why, for the player.
  static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                               const Owner& owner, std::string& error);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  void Release();

  int fd_ = -1;
};

}  // namespace engine
