/*
 * Reads, checks and writes save files through SQLite directly, without going through the game's
 * own store. Each function opens its own connection for the call. The reader takes keys, kinds and
 * values as text, and the writer turns that text back into the type its kind names, so what was
 * read can be written again.
 */
#include "tests/support/SaveFile.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace testing_support {
namespace {

// Holds one connection for the length of a scope. The default is read-only, so reading never
// creates a missing file.
class Database {
 public:
  explicit Database(const std::filesystem::path& file, int flags = SQLITE_OPEN_READONLY) {
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      // The message belongs to the handle, so it is copied before the close. The close is needed
      // here because the destructor does not run for a constructor that throws.
      std::string message = sqlite3_errmsg(db_);
      sqlite3_close(db_);
      throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
  }
  ~Database() { sqlite3_close(db_); }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  // A NULL column gives a null pointer, from which a string must not be built.
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::optional<std::map<std::string, SavedEntry>> ReadSaveFile(const std::filesystem::path& file) {
  // Checked first, since a read-only open of a missing file would throw instead of giving
  // std::nullopt.
  if (!std::filesystem::exists(file)) return std::nullopt;
  Database db(file);
  sqlite3_stmt* statement = nullptr;
  // A game killed while it made the file leaves a database without the table yet: no entries.
  sqlite3_prepare_v2(db.get(),
                     "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'", -1,
                     &statement, nullptr);
  bool hasTable = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  if (!hasTable) return std::map<std::string, SavedEntry>{};
  if (sqlite3_prepare_v2(db.get(), "SELECT key, kind, value FROM entries", -1, &statement,
                         nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db.get()));
  }
  std::map<std::string, SavedEntry> entries;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    entries[ColumnText(statement, 0)] = {ColumnText(statement, 1), ColumnText(statement, 2)};
  }
  sqlite3_finalize(statement);
  return entries;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  Database db(file);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &statement, nullptr);
  std::string result = sqlite3_step(statement) == SQLITE_ROW ? ColumnText(statement, 0) : "";
  sqlite3_finalize(statement);
  return result;
}

void WriteSaveFile(const std::filesystem::path& file,
                   const std::map<std::string, SavedEntry>& entries) {
  Database db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  auto run = [&](const char* sql) {
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db.get()));
    }
  };
  run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
      "('int','float','string')), value NOT NULL)");
  // The rows share one transaction, so other connections see them together, at COMMIT.
  run("BEGIN");
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db.get(), "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?, ?, ?)",
                     -1, &statement, nullptr);
  for (const auto& [key, entry] : entries) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, entry.kind.c_str(), -1, SQLITE_TRANSIENT);
    // The value column declares no type, so SQLite keeps the type bound here: "int" with "42" is
    // stored as the integer 42, "float" with "1.5" as a real. Text that does not start with a
    // number makes the conversion throw.
    if (entry.kind == "int") {
      sqlite3_bind_int64(statement, 3, std::stoll(entry.text));
    } else if (entry.kind == "float") {
      sqlite3_bind_double(statement, 3, std::stod(entry.text));
    } else {
      sqlite3_bind_text(statement, 3, entry.text.c_str(), -1, SQLITE_TRANSIENT);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db.get()));
    // Makes the statement ready for the next entry, which binds all three parameters anew.
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  run("COMMIT");
}

}  // namespace testing_support
