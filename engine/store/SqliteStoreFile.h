#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreFile.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// The store's file: one SQLite database with the table
//   CREATE TABLE entries(key TEXT PRIMARY KEY,
//                        kind TEXT NOT NULL CHECK(kind IN ('int','float','string')),
//                        value NOT NULL)
// where an int is an INTEGER, a float a REAL (the float widened to double) and a string TEXT.
// WAL journal, synchronous NORMAL, the log copied back into the file every
// kLogCheckpointPages pages and cut back to kLogSizeLimitBytes, so that both stay near the size
// of the data.
class SqliteStoreFile final : public StoreFile {
 public:
  static constexpr const char* kSchema =
      "CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
      "('int','float','string')), value NOT NULL)";
  static constexpr int kLogCheckpointPages = 16;
  static constexpr int kLogSizeLimitBytes = 64 * 1024;

  // Opens the store in `file`, creating it when it does not exist. A file that cannot be
  // opened as a store (not a database, a database without the `entries` table or with
  // another shape of it, or one that fails its quick check) is moved aside with its -wal
  // and -shm companions, as `<name>.corrupt-<YYYYMMDD-HHMMSS>` (the companions as that name
  // with "-wal" and "-shm", so that the moved file opens with its journal), and a fresh store
  // is made in its place. Nothing is overwritten or deleted. Returns null, logged, when the
  // file is there but cannot be opened for writing (read-only, a folder, a link to nothing, an
  // I/O error) or no store can be made at all (an unwritable folder).
  static std::unique_ptr<SqliteStoreFile> Open(const std::filesystem::path& file, Log& log);
  // As above, with the local time that names a moved-aside file.
  static std::unique_ptr<SqliteStoreFile> Open(const std::filesystem::path& file, Log& log,
                                               std::chrono::system_clock::time_point now);

  ~SqliteStoreFile() override;
  SqliteStoreFile(const SqliteStoreFile&) = delete;
  SqliteStoreFile& operator=(const SqliteStoreFile&) = delete;

  // Rows of an unknown kind, or whose value is not of the kind's SQL type or range, are
  // skipped with a log line.
  std::vector<StoredEntry> LoadAll() override;
  // A failed write is tried once more after emptying the log into the file.
  bool Write(const std::vector<StoredChange>& changes, bool deleteAllFirst) override;
  WriteProblem LastWriteProblem() const override { return lastProblem_; }

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Statements;

  SqliteStoreFile(std::filesystem::path path, Log& log, sqlite3* db,
                  std::unique_ptr<Statements> statements);
  bool Apply(const std::vector<StoredChange>& changes, bool deleteAllFirst, std::string& error);
  bool ApplyChange(const StoredChange& change);
  WriteProblem ProblemOfLastError() const;

  std::filesystem::path path_;
  Log* log_;
  sqlite3* db_;
  std::unique_ptr<Statements> statements_;
  // Repeated failures (a full disk, once a second) are logged once, and so is the recovery.
  bool lastWriteFailed_ = false;
  WriteProblem lastProblem_ = WriteProblem::Failed;
};

}  // namespace engine
