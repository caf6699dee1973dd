/*
 * Runs SqliteStoreFile against real files in a temporary folder and checks the outcome from
 * outside, through a separate SqliteConnection or by comparing raw bytes. Tests either write
 * through the class and read the table with plain SQL, or plant rows and files themselves and
 * watch how the class opens and loads them. The moment passed to Open is fixed, so the name of a
 * file moved aside can be predicted. Warnings and errors land in the fixture's log, where they are
 * matched by level and fragments of text.
 */
#include "engine/store/SqliteStoreFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/RecordingLog.h"

namespace engine {
namespace {

using Rows = std::vector<SqliteConnection::Row>;

// 2024-01-02 03:04:05 local time: the name a file moved aside at that moment gets.
std::chrono::system_clock::time_point MovedAsideAt() {
  // tm counts years from 1900 and months from 0, so January is 0. With -1 in tm_isdst mktime
  // itself works out whether summer time applies.
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 2;
  local.tm_hour = 3;
  local.tm_min = 4;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}
constexpr const char* kAsideName = "save.sqlite.corrupt-20240102-030405";

class SqliteStoreFileTest : public testing::Test {
 protected:
  std::filesystem::path SavePath() const { return folder_ / "save.sqlite"; }
  std::unique_ptr<SqliteStoreFile> Open() {
    return SqliteStoreFile::Open(SavePath(), log_, MovedAsideAt());
  }
  // Writes each change on its own, as a store's flush would.
  static void Put(SqliteStoreFile& file, std::string key, StoredValue value) {
    // A fatal assertion returns from this helper alone; the calling test goes on after a failed
    // write.
    ASSERT_TRUE(file.Write({{std::move(key), std::move(value)}}, false));
  }

  testing_support::TempFolder folder_;
  RecordingLog log_;
};

// SQLite keeps the CREATE text as it was given, so the comparison covers spacing and quoting too.
// The second row is the index SQLite builds by itself for a text primary key; it has no SQL of its
// own, hence NULL.
TEST_F(SqliteStoreFileTest, ANewFileHasExactlyTheSchema) {
  ASSERT_NE(Open(), nullptr);
  SqliteConnection reader(SavePath());
  EXPECT_EQ(reader.Rows("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"),
            (Rows{{"table", "entries", "entries",
                   "CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
                   "('int','float','string')), value NOT NULL)"},
                  {"index", "sqlite_autoindex_entries_1", "entries", "NULL"}}));
  // WAL mode is recorded in the database file, so a connection opened later reports it as well.
  EXPECT_EQ(reader.Rows("PRAGMA journal_mode"), Rows{{"wal"}});
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SqliteStoreFileTest, EachKindIsStoredAsItsSqlType) {
  auto file = Open();
  ASSERT_NE(file, nullptr);
  Put(*file, "Int", -7);
  // The value column declares no type, so SQLite keeps the type it is handed. This float is a
  // whole number beyond the int range and must still arrive as real.
  Put(*file, "Float", 7.8881265e9f);
  Put(*file, "Tenth", 0.1f);
  Put(*file, "String", std::string("doce ✓"));
  SqliteConnection reader(SavePath());
  EXPECT_EQ(reader.Rows("SELECT key, kind, typeof(value) FROM entries ORDER BY key"),
            (Rows{{"Float", "float", "real"},
                  {"Int", "int", "integer"},
                  {"String", "string", "text"},
                  {"Tenth", "float", "real"}}));
  // The float widened, not its shortest decimal text.
  EXPECT_EQ(reader.Double("SELECT value FROM entries WHERE key = 'Float'"),
            static_cast<double>(7.8881265e9f));
  // 0.1f widened to double is not the double 0.1; going through the text 0.1 would store the
  // latter and fail here.
  EXPECT_EQ(reader.Double("SELECT value FROM entries WHERE key = 'Tenth'"), 0.10000000149011612);
  EXPECT_EQ(reader.Rows("SELECT value FROM entries WHERE key IN ('Int', 'String') ORDER BY key"),
            (Rows{{"-7"}, {"doce ✓"}}));
}

TEST_F(SqliteStoreFileTest, LoadAllReadsBackWhatWasWritten) {
  {
    auto file = Open();
    ASSERT_TRUE(file->Write({{"A", 1}, {"B", 2.5f}, {"C", std::string("c")}, {"D", 4}}, false));
    // Deletes D through nullopt and turns A from an int into a string, so three of the four keys
    // remain.
    ASSERT_TRUE(file->Write({{"D", std::nullopt}, {"A", std::string("now text")}}, false));
  }
  auto entries = Open()->LoadAll();
  std::map<std::string, StoredValue> byKey;
  for (auto& entry : entries) byKey.emplace(entry.key, entry.value);
  EXPECT_EQ(byKey, (std::map<std::string, StoredValue>{
                       {"A", std::string("now text")}, {"B", 2.5f}, {"C", std::string("c")}}));
}

TEST_F(SqliteStoreFileTest, DeleteAllFirstEmptiesTheTableInTheSameTransaction) {
  auto file = Open();
  Put(*file, "Old", 1);
  // The deletion has to come before the insert: the other way round New would vanish along with
  // Old.
  ASSERT_TRUE(file->Write({{"New", 2}}, true));
  EXPECT_EQ(SqliteConnection(SavePath()).Rows("SELECT key FROM entries"), Rows{{"New"}});
}

struct BadRowCase {
  const char* name;
  const char* insert;  // the values of one row after (key, kind, value)
  const char* why;
  friend void PrintTo(const BadRowCase& c, std::ostream* out) { *out << c.name; }
};

class SqliteStoreFileBadRow : public SqliteStoreFileTest,
                              public testing::WithParamInterface<BadRowCase> {};

TEST_P(SqliteStoreFileBadRow, IsSkippedWithALogLine) {
  // Lets the class create the table with its own schema, then closes it so the writer below adds
  // to a finished file.
  Open().reset();
  {
    SqliteConnection writer(SavePath());
    // A tool that ignores the table's check.
    writer.Execute("PRAGMA ignore_check_constraints = 1");
    // A healthy row beside the bad one shows that loading goes on past what it skips.
    writer.Execute("INSERT INTO entries VALUES('Good', 'int', 5)");
    writer.Execute(std::string("INSERT INTO entries VALUES") + GetParam().insert);
  }
  auto file = Open();
  auto entries = file->LoadAll();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, "Good");
  EXPECT_EQ(entries[0].value, StoredValue(5));
  auto warnings = log_.Matching(LogLevel::Warning, {"skipped", "\"Bad\"", GetParam().why});
  EXPECT_EQ(warnings.size(), 1u) << (log_.lines().empty() ? "" : log_.lines().back().text);
}

// The value column converts nothing, so 'five' stays TEXT and 2 stays INTEGER, which is refused
// for a float even though it would fit. 8000000000 is over the int maximum of 2147483647, 1e300 is
// over the float maximum of about 3.4e38, and 9e999 overflows a double and becomes infinity. The
// lambda makes each name a test suffix, so names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, SqliteStoreFileBadRow,
    testing::Values(BadRowCase{"UnknownKind", "('Bad', 'bool', 1)", "unknown kind \"bool\""},
                    BadRowCase{"IntHoldingText", "('Bad', 'int', 'five')", "type TEXT"},
                    BadRowCase{"IntHoldingReal", "('Bad', 'int', 5.5)", "type REAL"},
                    BadRowCase{"IntOutOfRange", "('Bad', 'int', 8000000000)", "out of range"},
                    BadRowCase{"FloatHoldingInteger", "('Bad', 'float', 2)", "type INTEGER"},
                    BadRowCase{"FloatOutOfRange", "('Bad', 'float', 1e300)", "out of range"},
                    BadRowCase{"FloatInfinite", "('Bad', 'float', 9e999)", "out of range"},
                    BadRowCase{"BlobKey", "(x'426164', 'int', 1)", "its key is BLOB"},
                    BadRowCase{"StringHoldingBlob", "('Bad', 'string', x'00ff')", "type BLOB"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Files that are not a store ----

struct NotAStoreCase {
  const char* name;
  // Makes the bad file at the path.
  void (*make)(const std::filesystem::path&);
  const char* why;
  friend void PrintTo(const NotAStoreCase& c, std::ostream* out) { *out << c.name; }
};

void MakeRandomBytes(const std::filesystem::path& file) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(8192, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  WriteBytes(file, bytes);
}

void MakeOtherTable(const std::filesystem::path& file) {
  SqliteConnection(file).Execute("CREATE TABLE scores(name TEXT, points INTEGER)");
}

void MakeEntriesOfAnotherShape(const std::filesystem::path& file) {
  SqliteConnection(file).Execute("CREATE TABLE entries(key TEXT PRIMARY KEY, value)");
}

void MakeEntriesAsAView(const std::filesystem::path& file) {
  // The columns match by name; what differs is that entries is a view and not a table.
  SqliteConnection(file).Execute(
      "CREATE TABLE t(key, kind, value); CREATE VIEW entries AS SELECT * FROM t");
}

// A store whose table pages are overwritten, its header and schema page left whole.
void MakeDamagedPages(const std::filesystem::path& file) {
  {
    SqliteConnection writer(file);
    // The page size has to be set before the first table is created. With 1024 the header and
    // schema sit in page one, bytes 0 to 1023, and the overwriting below starts right after it.
    writer.Execute(
        "PRAGMA page_size = 1024; CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
        "CHECK(kind IN ('int','float','string')), value NOT NULL)");
    writer.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO entries SELECT 'key' || i, 'string', printf('%.40d', i) FROM n");
  }
  std::string bytes = ReadBytes(file);
  std::mt19937 random(11);
  for (std::size_t i = 1024; i < bytes.size(); ++i) bytes[i] = static_cast<char>(random());
  WriteBytes(file, bytes);
}

class SqliteStoreFileNotAStore : public SqliteStoreFileTest,
                                 public testing::WithParamInterface<NotAStoreCase> {};

// A file that is not a store is renamed with its bytes intact, and a new one takes its place under
// the old name. Reopening that one shows that the replacement lasts.
TEST_P(SqliteStoreFileNotAStore, IsMovedAsideAndAFreshStoreWorks) {
  GetParam().make(SavePath());
  std::string original = ReadBytes(SavePath());

  auto file = Open();
  ASSERT_NE(file, nullptr);

  std::filesystem::path aside = folder_ / kAsideName;
  // Compared with == inside EXPECT_TRUE so a mismatch does not dump kilobytes of binary into the
  // output.
  EXPECT_TRUE(ReadBytes(aside) == original) << "the moved file keeps its bytes";
  auto lines = log_.Matching(LogLevel::Warning, {SavePath().string(), aside.string(), "moved"});
  ASSERT_EQ(lines.size(), 1u) << (log_.lines().empty() ? "no log" : log_.lines()[0].text);
  EXPECT_NE(lines[0].find(GetParam().why), std::string::npos) << lines[0];

  EXPECT_TRUE(file->LoadAll().empty());
  ASSERT_TRUE(file->Write({{"Fresh", 1}}, false));
  file.reset();
  auto reopened = Open();
  auto entries = reopened->LoadAll();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, "Fresh");
  EXPECT_TRUE(ReadBytes(aside) == original) << "the moved file is never written";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreFileNotAStore,
    testing::Values(NotAStoreCase{"RandomBytes", MakeRandomBytes, "it is not a database"},
                    NotAStoreCase{"AnotherTable", MakeOtherTable, "no entries table"},
                    NotAStoreCase{"EntriesOfAnotherShape", MakeEntriesOfAnotherShape,
                                  "another shape"},
                    NotAStoreCase{"EntriesAsAView", MakeEntriesAsAView, "no entries table"},
                    NotAStoreCase{"DamagedPages", MakeDamagedPages, "it is damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreFileTest, TheCompanionsMoveAsideWithTheirFile) {
  MakeRandomBytes(SavePath());
  // SQLite finds these two by adding the suffix to the database's path, so if left behind they
  // would be taken for the fresh file's own.
  WriteBytes(folder_ / "save.sqlite-wal", "stale log");
  WriteBytes(folder_ / "save.sqlite-shm", "stale index");
  ASSERT_NE(Open(), nullptr);
  std::string aside = kAsideName;
  EXPECT_EQ(ReadBytes(folder_ / (aside + "-wal")), "stale log");
  EXPECT_EQ(ReadBytes(folder_ / (aside + "-shm")), "stale index");
}

TEST_F(SqliteStoreFileTest, AMoveAsideNeverReplacesAnEarlierOne) {
  // Takes the name that the fixed moment leads to, which forces the move to a numbered one.
  WriteBytes(folder_ / kAsideName, "first");
  MakeRandomBytes(SavePath());
  std::string second = ReadBytes(SavePath());
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ReadBytes(folder_ / kAsideName), "first");
  EXPECT_TRUE(ReadBytes(folder_ / (std::string(kAsideName) + "-2")) == second);
}

TEST_F(SqliteStoreFileTest, AFileInAMissingFolderIsLeftAloneAndLogged) {
  // SQLite creates a missing file but not a missing folder, so the open fails; the result is null
  // and the folder must not appear as a side effect.
  auto file = SqliteStoreFile::Open(folder_ / "missing" / "save.sqlite", log_, MovedAsideAt());
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(log_.Matching(LogLevel::Error, {"cannot open", "missing"}).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

// ---- Failed writes ----

TEST_F(SqliteStoreFileTest, AFailedWriteChangesNothingAndIsLoggedOnceUntilItWorksAgain) {
  auto file = Open();
  Put(*file, "A", 1);
  SqliteConnection other(SavePath());
  other.Execute("BEGIN IMMEDIATE");  // holds the write lock, as a busy disk would fail us

  // SQLite allows one writer at a time, so both tries fail while the other connection holds the
  // lock. Either would have deleted A first, and the table must still hold A as 1 afterwards.
  EXPECT_FALSE(file->Write({{"A", 2}, {"B", 3}}, true));
  EXPECT_FALSE(file->Write({{"A", 2}, {"B", 3}}, true));
  // Two failures in a row give one error line; the next success gives one info line.
  EXPECT_EQ(log_.Matching(LogLevel::Error, {"writing", "failed"}).size(), 1u);
  other.Execute("ROLLBACK");
  EXPECT_EQ(other.Rows("SELECT key, value FROM entries"), (Rows{{"A", "1"}}));

  EXPECT_TRUE(file->Write({{"A", 2}, {"B", 3}}, true));
  EXPECT_EQ(log_.Matching(LogLevel::Info, {"works again"}).size(), 1u);
  EXPECT_EQ(other.Rows("SELECT key, value FROM entries ORDER BY key"),
            (Rows{{"A", "2"}, {"B", "3"}}));
}

}  // namespace
}  // namespace engine
