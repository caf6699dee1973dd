#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "engine/store/SqliteStoreFile.h"
#include "engine/store/Store.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::TempFolder;

constexpr long kSpareBytes = 1024 * 1024;
constexpr double kHourSeconds = 3600.0;
constexpr double kFrameSeconds = 0.25;

// About the size of a real save: a few hundred keys, some of them changed every second.
void FillLikeAGame(engine::Store& store) {
  for (int key = 0; key < 300; ++key) {
    store.SetString(fmt::format("Entry{}", key), std::string(30, 'a' + key % 26));
  }
}

// Plays an hour of frames on the store in `file`, as the game does: a few keys change every
// frame and the store flushes once a second. Returns whether the last save worked.
bool PlayAnHour(const std::filesystem::path& file) {
  RecordingLog log;
  engine::Store store(engine::SqliteStoreFile::Open(file, log), log);
  FillLikeAGame(store);
  for (double played = kFrameSeconds; played <= kHourSeconds; played += kFrameSeconds) {
    store.SetFloat("PlayTime", static_cast<float>(played));
    store.SetString(fmt::format("Entry{}", static_cast<int>(played) % 300),
                    fmt::format("{:>30}", played));
    store.OnFrameEnd(played);
  }
  return store.Save();
}

// A disk with 1 MB free: a tmpfs of that size when the test may mount one, otherwise a
// limit of each file's size, which the log would pass first.
class FullDisk {
 public:
  explicit FullDisk(const TempFolder& folder) : path_(folder / "disk") {
    std::filesystem::create_directory(path_);
    mounted_ = geteuid() == 0 && mount("tmpfs", path_.c_str(), "tmpfs", 0,
                                       fmt::format("size={}", kSpareBytes).c_str()) == 0;
  }
  ~FullDisk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  const std::filesystem::path& path() const { return path_; }
  const char* kind() const { return mounted_ ? "a 1 MB tmpfs" : "a 1 MB file-size limit"; }

  // Runs `play` in a child process on this disk; the child's exit status is play's result.
  template <typename Play>
  bool RunInChild(Play play) const {
    pid_t child = fork();
    if (child == 0) {
      if (!mounted_) testing_support::ChildProcess::LimitFileSize(kSpareBytes);
      _exit(play() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

TEST(FullDiskTest, AStoreKeepsSavingAnHourOfPlayWithOneMegabyteToSpare) {
  TempFolder folder;
  FullDisk disk(folder);
  const std::filesystem::path file = disk.path() / "save.sqlite";
  const bool lastSaveWorked = disk.RunInChild([&] { return PlayAnHour(file); });

  SqliteConnection saved(file);
  const double savedSeconds = saved.Double("SELECT value FROM entries WHERE key = 'PlayTime'");
  std::printf("On %s: %.2f s of %.0f s played were saved\n", disk.kind(), savedSeconds,
              kHourSeconds);
  EXPECT_TRUE(lastSaveWorked);
  EXPECT_EQ(savedSeconds, kHourSeconds);
}

}  // namespace
