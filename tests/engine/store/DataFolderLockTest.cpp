/*
 * Checks that only one holder at a time can lock a data folder, both inside one process and
 * between processes. Acquiring gives an optional lock: when it is empty, the error text says why,
 * and destroying the lock frees the folder. The tests across processes fork a child that tries or
 * holds the lock and answers through its exit code. Where the child is the holder, two pipes fix
 * the order of events.
 */
#include "engine/store/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

// What a forked child tells its parent through its exit code.
constexpr int kChildRefused = 10;
// Neither code is 0 or 1, so a child that ends in some ordinary way is not taken for an answer.
constexpr int kChildAcquired = 11;

// Blocks until the child has ended. A child killed by a signal gives -1, which matches neither
// code above.
int ExitCodeOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first value names the lock file inside the folder, the second is the name used in the
// refusal message.
const DataFolderLock::Owner kOwner{"test-game.lock", "test game"};

class DataFolderLockTest : public testing::Test {
 protected:
  testing_support::TempFolder folder_;
};

TEST_F(DataFolderLockTest, TheFirstGameGetsTheLockFile) {
  std::string error;
  auto lock = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  ASSERT_TRUE(lock.has_value()) << error;
  EXPECT_TRUE(std::filesystem::exists(folder_ / "test-game.lock"));
}

TEST_F(DataFolderLockTest, ASecondGameIsRefusedWithAClearMessage) {
  std::string error;
  auto first = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  ASSERT_TRUE(first.has_value()) << error;
  // Comes from the same process, so a lock owned by the process as a whole, such as an fcntl
  // record lock, would wrongly let it through.
  auto second = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  EXPECT_FALSE(second.has_value());
  EXPECT_EQ(error,
            "another test game is already running with the data folder " + folder_.path().string());
}

TEST_F(DataFolderLockTest, TheFolderIsFreeAgainAfterRelease) {
  std::string error;
  { auto first = DataFolderLock::Acquire(folder_.path(), kOwner, error); }
  auto again = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  EXPECT_TRUE(again.has_value()) << error;
}

TEST_F(DataFolderLockTest, AMovedLockStaysHeld) {
  std::string error;
  auto first = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  std::optional<DataFolderLock> moved(std::move(*first));
  // Destroys the moved-from lock while `moved` lives on. If that still released the folder, the
  // next attempt would succeed.
  first.reset();
  EXPECT_FALSE(DataFolderLock::Acquire(folder_.path(), kOwner, error).has_value());
  moved.reset();
  EXPECT_TRUE(DataFolderLock::Acquire(folder_.path(), kOwner, error).has_value());
}

TEST_F(DataFolderLockTest, OtherFoldersAreIndependent) {
  testing_support::TempFolder other;
  std::string error;
  auto first = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  auto second = DataFolderLock::Acquire(other.path(), kOwner, error);
  EXPECT_TRUE(first.has_value());
  EXPECT_TRUE(second.has_value()) << error;
}

TEST_F(DataFolderLockTest, AMissingFolderIsMade) {
  std::string error;
  auto lock = DataFolderLock::Acquire(folder_ / "nested" / "data", kOwner, error);
  ASSERT_TRUE(lock.has_value()) << error;
  EXPECT_TRUE(std::filesystem::exists(folder_ / "nested" / "data" / "test-game.lock"));
}

TEST_F(DataFolderLockTest, AnotherProcessIsRefusedWhileTheLockIsHeld) {
  std::string error;
  auto lock = DataFolderLock::Acquire(folder_.path(), kOwner, error);
  ASSERT_TRUE(lock.has_value()) << error;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through `_exit`, so it runs no destructors on its copies of the parent's
  // objects, the held lock among them, and does not go on with the remaining tests.
  if (child == 0) {
    std::string childError;
    _exit(DataFolderLock::Acquire(folder_.path(), kOwner, childError) ? kChildAcquired
                                                                      : kChildRefused);
  }
  EXPECT_EQ(ExitCodeOf(child), kChildRefused);

  // Released before the second fork, so that the new child does not inherit a held lock.
  lock.reset();
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string childError;
    _exit(DataFolderLock::Acquire(folder_.path(), kOwner, childError) ? kChildAcquired
                                                                      : kChildRefused);
  }
  EXPECT_EQ(ExitCodeOf(child), kChildAcquired);
}

TEST_F(DataFolderLockTest, ALockHeldByAnotherProcessRefusesThisOneUntilItEnds) {
  // The child reports on one pipe once it has tried for the lock, then waits on the other. The
  // parent's attempt therefore falls while the child holds it, without any sleeping.
  int toParent[2];
  int toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string childError;
    auto lock = DataFolderLock::Acquire(folder_.path(), kOwner, childError);
    char answer = lock ? 'y' : 'n';
    char go;
    // The read blocks until the parent sends a byte; its value does not matter.
    bool talked = write(toParent[1], &answer, 1) == 1 && read(toChild[0], &go, 1) == 1;
    // The lock is never released by hand here: it goes when the process ends, as it would after a
    // crash.
    _exit(talked && lock ? kChildAcquired : kChildRefused);
  }
  char answer = 0;
  ASSERT_EQ(read(toParent[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');

  std::string error;
  EXPECT_FALSE(DataFolderLock::Acquire(folder_.path(), kOwner, error).has_value());
  EXPECT_NE(error.find("already running"), std::string::npos);

  char go = 'x';
  ASSERT_EQ(write(toChild[1], &go, 1), 1);
  // Waiting for the child has to come before the next attempt, which could otherwise run while the
  // child still holds the lock.
  EXPECT_EQ(ExitCodeOf(child), kChildAcquired);
  EXPECT_TRUE(DataFolderLock::Acquire(folder_.path(), kOwner, error).has_value()) << error;
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

}  // namespace
}  // namespace engine
