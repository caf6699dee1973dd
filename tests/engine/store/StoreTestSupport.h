/*
 * Lets the store tests read and alter files without going through the code they test: whole files
 * as raw bytes, and databases through a plain SQLite connection. A connection belongs to one
 * SqliteConnection object and closes with it, so where a file must be closed first, a test ends
 * the object's scope or uses a temporary.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary closes at the end of the statement, so the bytes are in the file when this
  // returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

// A connection of the test's own to a database file, as any other tool would open it.
class SqliteConnection {
 public:
  using Row = std::vector<std::string>;

  explicit SqliteConnection(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
      throw std::runtime_error(std::string("cannot open ") + file.string());
    }
  }
  ~SqliteConnection() { sqlite3_close(db_); }
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      // Copied before sqlite3_free releases SQLite's own buffer.
      std::string text = message ? message : "unknown error";
      sqlite3_free(message);
      throw std::runtime_error(sql + ": " + text);
    }
  }

  // Every row, each column as its text; NULL reads as "NULL".
  std::vector<Row> Rows(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    }
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      Row row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A null pointer means SQL NULL. The byte count keeps text with embedded NULs whole.
        row.push_back(text ? std::string(text, sqlite3_column_bytes(statement, column)) : "NULL");
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
  }

  // The single value of a one-row, one-column query as a double.
  double Double(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    // Without a row the result is -1.0.
    double value =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_double(statement, 0) : -1.0;
    sqlite3_finalize(statement);
    return value;
  }

  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};
