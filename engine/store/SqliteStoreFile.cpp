#include "engine/store/SqliteStoreFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/services/Log.h"

namespace engine {
namespace {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// The companions SQLite keeps beside a database. A hot journal or write-ahead log left beside
// a fresh file would be played into it, so they move aside with their database.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct KindName {
  StoredKind kind;
  std::string_view name;
  int sqlType;
};
constexpr KindName kKindNames[] = {
    {StoredKind::Int, "int", SQLITE_INTEGER},
    {StoredKind::Float, "float", SQLITE_FLOAT},
    {StoredKind::String, "string", SQLITE_TEXT},
};

const KindName* FindKindName(std::string_view name) {
  for (const auto& entry : kKindNames) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const KindName& NameOfKind(StoredKind kind) {
  return kKindNames[static_cast<int>(kind)];
}

std::string_view SqlTypeName(int sqlType) {
  switch (sqlType) {
    case SQLITE_INTEGER:
      return "INTEGER";
    case SQLITE_FLOAT:
      return "REAL";
    case SQLITE_TEXT:
      return "TEXT";
    case SQLITE_BLOB:
      return "BLOB";
    default:
      return "NULL";
  }
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  return Statement(statement);
}

// Runs a statement to its end and makes it ready for the next run.
bool Run(sqlite3_stmt* statement) {
  int result = sqlite3_step(statement);
  while (result == SQLITE_ROW) result = sqlite3_step(statement);
  sqlite3_reset(statement);
  return result == SQLITE_DONE;
}

// Why a file could not be opened as a store.
struct OpenProblem {
  // The file is not a store (not a database, another schema, damaged) and is moved aside.
  // Otherwise the failure lies elsewhere (permissions, I/O) and the file is left alone.
  bool notAStore = false;
  std::string what;
};

struct Opened {
  Database db;
  OpenProblem problem;
};

bool IsDamage(int resultCode) {
  int primary = resultCode & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenProblem ProblemFrom(sqlite3* db, int resultCode) {
  if (IsDamage(resultCode)) return {true, fmt::format("it is damaged: {}", sqlite3_errmsg(db))};
  return {false, sqlite3_errmsg(db)};
}

// The names of the objects in the database; empty for a new file.
std::optional<std::vector<std::string>> ReadObjectNames(sqlite3* db, OpenProblem& problem) {
  Statement statement = Prepare(db, "SELECT name FROM sqlite_master");
  if (!statement) {
    problem = ProblemFrom(db, sqlite3_errcode(db));
    return std::nullopt;
  }
  std::vector<std::string> names;
  int result;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    names.emplace_back(ColumnText(statement.get(), 0));
  }
  if (result != SQLITE_DONE) {
    problem = ProblemFrom(db, result);
    return std::nullopt;
  }
  return names;
}

// The quick check of the file's structure. A row that breaks the kind check is no damage:
// loading skips it, so the check leaves it out.
bool PassesQuickCheck(sqlite3* db, OpenProblem& problem) {
  sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
  Statement statement = Prepare(db, "PRAGMA quick_check(3)");
  std::vector<std::string> messages;
  int result = statement ? SQLITE_ROW : sqlite3_errcode(db);
  while (statement && (result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    messages.emplace_back(ColumnText(statement.get(), 0));
  }
  // The error is read before the next statement, which would replace it with "not an error".
  if (result != SQLITE_DONE) problem = ProblemFrom(db, result);
  statement.reset();
  sqlite3_exec(db, "PRAGMA ignore_check_constraints = OFF", nullptr, nullptr, nullptr);
  if (result != SQLITE_DONE) return false;
  if (messages.size() == 1 && messages.front() == "ok") return true;
  std::string what = "it is damaged; the quick check found:";
  for (const auto& message : messages) what += " " + message;
  std::replace(what.begin(), what.end(), '\n', ' ');
  problem = {true, std::move(what)};
  return false;
}

struct ColumnShape {
  std::string_view name;
  std::string_view type;
  bool notNull;
  bool primaryKey;
};
constexpr ColumnShape kEntriesShape[] = {
    {"key", "TEXT", false, true},
    {"kind", "TEXT", true, false},
    {"value", "", true, false},
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool HasEntriesTable(sqlite3* db, OpenProblem& problem) {
  Statement statement = Prepare(
      db,
      "SELECT name, type, \"notnull\", pk FROM pragma_table_info('entries') "
      "WHERE (SELECT type FROM sqlite_master WHERE name = 'entries') = 'table' ORDER BY cid");
  if (!statement) {
    problem = ProblemFrom(db, sqlite3_errcode(db));
    return false;
  }
  std::size_t column = 0;
  bool sameShape = true;
  int result;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (column >= std::size(kEntriesShape)) {
      sameShape = false;
      break;
    }
    const ColumnShape& expected = kEntriesShape[column++];
    sameShape = sameShape && ColumnText(statement.get(), 0) == expected.name &&
                EqualsIgnoringCase(ColumnText(statement.get(), 1), expected.type) &&
                (sqlite3_column_int(statement.get(), 2) != 0) == expected.notNull &&
                (sqlite3_column_int(statement.get(), 3) != 0) == expected.primaryKey;
  }
  if (result != SQLITE_DONE && result != SQLITE_ROW) {
    problem = ProblemFrom(db, result);
    return false;
  }
  if (column == 0) {
    problem = {true, "it has no entries table"};
    return false;
  }
  if (!sameShape || column != std::size(kEntriesShape)) {
    problem = {true, "its entries table has another shape"};
    return false;
  }
  return true;
}

bool Execute(sqlite3* db, const char* sql, OpenProblem& problem) {
  int result = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) return true;
  problem = ProblemFrom(db, result);
  return false;
}

// Whether the file is missing, empty or starts as an SQLite database. A file that does not is
// never handed to SQLite, which would rebuild the shared-memory index beside it first.
bool MayBeDatabase(const std::filesystem::path& file) {
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;
  char header[16];
  in.read(header, sizeof header);
  return in.gcount() == 0 || std::string_view(header, in.gcount()) == kHeader;
}

// What stands in the store's place when it is no file SQLite could write: a folder, a link
// to nothing (SQLite would make a fresh file at its target) or a device.
std::optional<std::string> NotAFileProblem(const std::filesystem::path& file) {
  std::error_code error;
  auto link = std::filesystem::symlink_status(file, error);
  if (!std::filesystem::exists(link)) return std::nullopt;
  auto target = std::filesystem::status(file, error);
  if (std::filesystem::is_symlink(link) && !std::filesystem::exists(target)) {
    return fmt::format("it is a link to {}, which does not exist",
                       std::filesystem::read_symlink(file, error).string());
  }
  if (std::filesystem::is_directory(target)) return "it is a folder";
  if (!std::filesystem::is_regular_file(target)) return "it is not a regular file";
  return std::nullopt;
}

// Keeps the write-ahead log near the size of the data: SQLite's default lets it grow to about
// 4 MB before it is copied back, which a nearly full disk cannot hold.
bool BoundTheLog(sqlite3* db, OpenProblem& problem) {
  const std::string pragmas =
      fmt::format("PRAGMA wal_autocheckpoint={}; PRAGMA journal_size_limit={}",
                  SqliteStoreFile::kLogCheckpointPages, SqliteStoreFile::kLogSizeLimitBytes);
  return Execute(db, pragmas.c_str(), problem);
}

// The store's own writes name their kind from the one table of kind names, so the table's kind
// check is left to other writers: SQLite builds a temporary table for the check's list of
// names at every row written, two for each key of a flush.
bool LeaveTheKindCheckToOthers(sqlite3* db, OpenProblem& problem) {
  return Execute(db, "PRAGMA ignore_check_constraints = ON", problem);
}

// Opens the database and checks that it is a store, making the table in a new file.
Opened OpenAsStore(const std::filesystem::path& file, Log& log) {
  if (auto notAFile = NotAFileProblem(file)) return {nullptr, {false, std::move(*notAFile)}};
  if (!MayBeDatabase(file)) return {nullptr, {true, "it is not a database"}};
  sqlite3* raw = nullptr;
  int result =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (result != SQLITE_OK) {
    return {nullptr, {false, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result)}};
  }
  sqlite3_extended_result_codes(db.get(), 1);
  // SQLite opens a file it may not write read-only, and every save would then fail.
  if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, {false, "it is read-only"}};

  OpenProblem problem;
  auto reject = [&]() {
    // Closing would checkpoint the write-ahead log into the rejected file and delete it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return Opened{nullptr, std::move(problem)};
  };

  auto names = ReadObjectNames(db.get(), problem);
  if (!names || !PassesQuickCheck(db.get(), problem)) return reject();
  bool isNew = names->empty();
  if (!isNew && !HasEntriesTable(db.get(), problem)) return reject();

  Statement journal = Prepare(db.get(), "PRAGMA journal_mode=WAL");
  if (!journal || sqlite3_step(journal.get()) != SQLITE_ROW) {
    problem = ProblemFrom(db.get(), sqlite3_errcode(db.get()));
    return reject();
  }
  if (ColumnText(journal.get(), 0) != "wal") {
    // Some file systems (network shares) have no shared memory for the log. The store still
    // works in the journal mode it got.
    log.Warning(fmt::format("store: {} cannot use a write-ahead log; it keeps journal mode {}",
                            file.string(), ColumnText(journal.get(), 0)));
  }
  journal.reset();
  if (!Execute(db.get(), "PRAGMA synchronous=NORMAL", problem) || !BoundTheLog(db.get(), problem) ||
      !LeaveTheKindCheckToOthers(db.get(), problem)) {
    return reject();
  }
  if (isNew && !Execute(db.get(), SqliteStoreFile::kSchema, problem)) return reject();
  return {std::move(db), {}};
}

std::string TimeSuffix(std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

bool AnyExists(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) return true;
  for (auto suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(file, suffix), error))) {
      return true;
    }
  }
  return false;
}

// Renames without replacing what is at `to`.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& error) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS) {
    // The file system cannot refuse to replace; the free name was checked just before.
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  }
  error = std::strerror(errno);
  return false;
}

// Moves `file` and its companions to a free `.corrupt-<time>` name. The companions go first:
// a database left without them is whole, a fresh file beside a stale log is not.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::chrono::system_clock::time_point now,
                                               Log& log) {
  std::filesystem::path base = WithSuffix(file, ".corrupt-" + TimeSuffix(now));
  std::filesystem::path aside = base;
  for (int attempt = 2; AnyExists(aside); ++attempt) {
    aside = WithSuffix(base, fmt::format("-{}", attempt));
  }
  std::string error;
  for (auto suffix : kCompanionSuffixes) {
    std::filesystem::path companion = WithSuffix(file, suffix);
    std::error_code statusError;
    if (!std::filesystem::exists(std::filesystem::symlink_status(companion, statusError))) continue;
    if (!RenameNoReplace(companion, WithSuffix(aside, suffix), error)) {
      log.Error(fmt::format("store: cannot move {} aside to {}: {}", companion.string(),
                            WithSuffix(aside, suffix).string(), error));
      return std::nullopt;
    }
  }
  if (!RenameNoReplace(file, aside, error)) {
    log.Error(
        fmt::format("store: cannot move {} aside to {}: {}", file.string(), aside.string(), error));
    return std::nullopt;
  }
  return aside;
}

}  // namespace

struct SqliteStoreFile::Statements {
  Statement begin;
  Statement commit;
  Statement rollback;
  Statement upsert;
  Statement remove;
  Statement removeAll;
  Statement selectAll;

  static std::unique_ptr<Statements> Prepare(sqlite3* db) {
    auto statements = std::make_unique<Statements>();
    statements->begin = engine::Prepare(db, "BEGIN IMMEDIATE");
    statements->commit = engine::Prepare(db, "COMMIT");
    statements->rollback = engine::Prepare(db, "ROLLBACK");
    statements->upsert = engine::Prepare(
        db,
        "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    statements->remove = engine::Prepare(db, "DELETE FROM entries WHERE key = ?1");
    statements->removeAll = engine::Prepare(db, "DELETE FROM entries");
    statements->selectAll = engine::Prepare(db, "SELECT key, kind, value FROM entries");
    for (const Statement* statement :
         {&statements->begin, &statements->commit, &statements->rollback, &statements->upsert,
          &statements->remove, &statements->removeAll, &statements->selectAll}) {
      if (!*statement) return nullptr;
    }
    return statements;
  }
};

std::unique_ptr<SqliteStoreFile> SqliteStoreFile::Open(const std::filesystem::path& file,
                                                       Log& log) {
  return Open(file, log, std::chrono::system_clock::now());
}

std::unique_ptr<SqliteStoreFile> SqliteStoreFile::Open(const std::filesystem::path& file, Log& log,
                                                       std::chrono::system_clock::time_point now) {
  Opened opened = OpenAsStore(file, log);
  if (!opened.db && opened.problem.notAStore) {
    auto aside = MoveAside(file, now, log);
    if (!aside) return nullptr;
    log.Warning(fmt::format(
        "store: {} cannot be opened as a store ({}); moved it aside to {} and started an empty "
        "store",
        file.string(), opened.problem.what, aside->string()));
    opened = OpenAsStore(file, log);
  }
  if (!opened.db) {
    log.Error(
        fmt::format("store: cannot open {} for writing ({})", file.string(), opened.problem.what));
    return nullptr;
  }
  auto statements = Statements::Prepare(opened.db.get());
  if (!statements) {
    log.Error(fmt::format("store: cannot prepare the statements for {} ({})", file.string(),
                          sqlite3_errmsg(opened.db.get())));
    return nullptr;
  }
  return std::unique_ptr<SqliteStoreFile>(
      new SqliteStoreFile(file, log, opened.db.release(), std::move(statements)));
}

SqliteStoreFile::SqliteStoreFile(std::filesystem::path path, Log& log, sqlite3* db,
                                 std::unique_ptr<Statements> statements)
    : path_(std::move(path)), log_(&log), db_(db), statements_(std::move(statements)) {}

SqliteStoreFile::~SqliteStoreFile() {
  statements_.reset();
  sqlite3_close_v2(db_);
}

std::vector<StoredEntry> SqliteStoreFile::LoadAll() {
  std::vector<StoredEntry> entries;
  sqlite3_stmt* select = statements_->selectAll.get();
  auto skip = [&](std::string_view key, std::string_view why) {
    log_->Warning(
        fmt::format("store: skipped the entry \"{}\" in {}: {}", key, path_.string(), why));
  };
  int result;
  while ((result = sqlite3_step(select)) == SQLITE_ROW) {
    // A column's type is read before its text, which would convert it.
    int keyType = sqlite3_column_type(select, 0);
    int sqlType = sqlite3_column_type(select, 2);
    std::string_view key = ColumnText(select, 0);
    if (keyType != SQLITE_TEXT) {
      skip(key, fmt::format("its key is {}", SqlTypeName(keyType)));
      continue;
    }
    std::string_view kindName = ColumnText(select, 1);
    const KindName* kind = FindKindName(kindName);
    if (kind == nullptr) {
      skip(key, fmt::format("unknown kind \"{}\"", kindName));
      continue;
    }
    if (sqlType != kind->sqlType) {
      skip(key, fmt::format("a {} holds a value of type {}", kind->name, SqlTypeName(sqlType)));
      continue;
    }
    switch (kind->kind) {
      case StoredKind::Int: {
        sqlite3_int64 value = sqlite3_column_int64(select, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
          skip(key, fmt::format("the int {} is out of range", value));
          continue;
        }
        entries.push_back({std::string(key), static_cast<int>(value)});
        break;
      }
      case StoredKind::Float: {
        double value = sqlite3_column_double(select, 2);
        if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
          skip(key, fmt::format("the float {} is out of range", value));
          continue;
        }
        entries.push_back({std::string(key), static_cast<float>(value)});
        break;
      }
      case StoredKind::String:
        entries.push_back({std::string(key), std::string(ColumnText(select, 2))});
        break;
    }
  }
  if (result != SQLITE_DONE) {
    log_->Error(fmt::format("store: reading {} stopped after {} entries: {}", path_.string(),
                            entries.size(), sqlite3_errmsg(db_)));
  }
  sqlite3_reset(select);
  return entries;
}

bool SqliteStoreFile::ApplyChange(const StoredChange& change) {
  if (!change.value) {
    sqlite3_stmt* remove = statements_->remove.get();
    sqlite3_bind_text64(remove, 1, change.key.data(), change.key.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
    return Run(remove);
  }
  sqlite3_stmt* upsert = statements_->upsert.get();
  const StoredValue& value = *change.value;
  std::string_view kindName = NameOfKind(KindOfValue(value)).name;
  sqlite3_bind_text64(upsert, 1, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text64(upsert, 2, kindName.data(), kindName.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(upsert, 3, static_cast<double>(*real));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text64(upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return Run(upsert);
}

bool SqliteStoreFile::Apply(const std::vector<StoredChange>& changes, bool deleteAllFirst,
                            std::string& error) {
  bool applied = Run(statements_->begin.get());
  if (applied && deleteAllFirst) applied = Run(statements_->removeAll.get());
  for (auto change = changes.begin(); applied && change != changes.end(); ++change) {
    applied = ApplyChange(*change);
  }
  if (applied) applied = Run(statements_->commit.get());
  if (applied) return true;
  error = sqlite3_errmsg(db_);
  if (int systemError = sqlite3_system_errno(db_); systemError != 0) {
    error += fmt::format(": {}", std::strerror(systemError));
  }
  lastProblem_ = ProblemOfLastError();  // before the rollback replaces the error
  // Some failures (a full disk, I/O) end the transaction themselves.
  if (!sqlite3_get_autocommit(db_)) Run(statements_->rollback.get());
  return false;
}

WriteProblem SqliteStoreFile::ProblemOfLastError() const {
  switch (sqlite3_system_errno(db_)) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteProblem::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return WriteProblem::NotWritable;
    default:
      break;
  }
  switch (sqlite3_extended_errcode(db_) & 0xff) {
    case SQLITE_FULL:
      return WriteProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return WriteProblem::NotWritable;
    default:
      return WriteProblem::Failed;
  }
}

bool SqliteStoreFile::Write(const std::vector<StoredChange>& changes, bool deleteAllFirst) {
  std::string error;
  bool written = Apply(changes, deleteAllFirst, error);
  if (!written) {
    // Copying the log back into the file and emptying it frees what a full disk lacked.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    std::string retryError;
    written = Apply(changes, deleteAllFirst, retryError);
  }
  if (!written) {
    if (!lastWriteFailed_) {
      log_->Error(
          fmt::format("store: writing {} failed ({}); the changes stay unsaved and are tried again",
                      path_.string(), error));
    }
    lastWriteFailed_ = true;
    return false;
  }
  if (lastWriteFailed_) log_->Info(fmt::format("store: writing {} works again", path_.string()));
  lastWriteFailed_ = false;
  return true;
}

}  // namespace engine
