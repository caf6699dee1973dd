/*
 * Checks how Store keeps typed values by key, marks changed keys dirty and hands them to its file,
 * at once on Save or at a frame's end once a second of game time has passed. Timing and failures
 * are tested against RecordingStoreFile, which keeps writes in memory and can be told to fail;
 * persistence is tested against a real SqliteStoreFile, reopened or read by a second connection.
 * Time comes from the argument of OnFrameEnd, so no test waits, and the tests of the interval call
 * it with 0 first as the starting point.
 */
#include "engine/store/Store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/SqliteStoreFile.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/RecordingLog.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A store file in memory that records every write and fails when told to.
class RecordingStoreFile : public StoreFile {
 public:
  // The store owns its file, so the test keeps this part outside to read and change it while the
  // store is alive. Declare it before the Store: the file points into it.
  struct Shared {
    std::vector<StoredEntry> initial;
    std::vector<std::vector<StoredChange>> writes;
    // Entry i belongs to writes[i]; a write that fails or throws is in neither.
    std::vector<bool> deleteAllFlags;
    // Counts down by one for each refused write: with 1 the first write fails and the next is
    // recorded.
    int failuresLeft = 0;
    bool throwOnWrite = false;
    WriteProblem problem = WriteProblem::DiskFull;
  };

  explicit RecordingStoreFile(Shared& shared) : shared_(&shared) {}
  std::vector<StoredEntry> LoadAll() override { return shared_->initial; }
  bool Write(const std::vector<StoredChange>& changes, bool deleteAllFirst) override {
    if (shared_->throwOnWrite) throw std::runtime_error("disk on fire");
    if (shared_->failuresLeft > 0) {
      --shared_->failuresLeft;
      return false;
    }
    shared_->writes.push_back(changes);
    shared_->deleteAllFlags.push_back(deleteAllFirst);
    return true;
  }
  WriteProblem LastWriteProblem() const override { return shared_->problem; }

 private:
  Shared* shared_;
};

// ---- Values and kinds, in memory ----

TEST(StoreValues, MissingKeysReadAsTheCallersDefault) {
  Store store;
  EXPECT_EQ(store.GetInt("Missing"), 0);
  EXPECT_EQ(store.GetInt("Missing", -7), -7);
  EXPECT_EQ(store.GetFloat("Missing"), 0.0f);
  EXPECT_EQ(store.GetFloat("Missing", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("Missing"), "");
  EXPECT_EQ(store.GetString("Missing", "-"), "-");
  EXPECT_FALSE(store.HasKey("Missing"));
  EXPECT_EQ(store.KindOf("Missing"), std::nullopt);
}

struct KindCase {
  const char* name;
  StoredKind kind;
  friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

class StoreOtherKind : public testing::TestWithParam<KindCase> {};

// A key of one kind read as each of the others yields the reader's default.
TEST_P(StoreOtherKind, ReadsTheCallersDefault) {
  Store store;
  switch (GetParam().kind) {
    case StoredKind::Int:
      store.SetInt("Key", 5);
      break;
    case StoredKind::Float:
      store.SetFloat("Key", 5.5f);
      break;
    case StoredKind::String:
      store.SetString("Key", "five");
      break;
  }
  EXPECT_EQ(store.KindOf("Key"), GetParam().kind);
  EXPECT_TRUE(store.HasKey("Key"));
  // No conversion takes place between kinds: an Int key holding 5 read through GetFloat gives -3.5
  // and not 5. The key's own kind is left out, as that reader would return the stored value.
  if (GetParam().kind != StoredKind::Int) {
    EXPECT_EQ(store.GetInt("Key", -3), -3);
  }
  if (GetParam().kind != StoredKind::Float) {
    EXPECT_EQ(store.GetFloat("Key", -3.5f), -3.5f);
  }
  if (GetParam().kind != StoredKind::String) {
    EXPECT_EQ(store.GetString("Key", "-"), "-");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreOtherKind,
                         testing::Values(KindCase{"Int", StoredKind::Int},
                                         KindCase{"Float", StoredKind::Float},
                                         KindCase{"String", StoredKind::String}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreValues, ASetOfAnotherKindReplacesTheKind) {
  Store store;
  store.SetInt("Key", 3);
  store.SetString("Key", "three");
  EXPECT_EQ(store.KindOf("Key"), StoredKind::String);
  EXPECT_EQ(store.GetString("Key"), "three");
  EXPECT_EQ(store.GetInt("Key", -1), -1);
}

TEST(StoreValues, DeleteKeyAndDeleteAllForgetValues) {
  Store store;
  store.SetInt("A", 1);
  store.SetString("B", "b");
  store.DeleteKey("A");
  EXPECT_FALSE(store.HasKey("A"));
  EXPECT_TRUE(store.HasKey("B"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("B"));
  EXPECT_EQ(store.GetString("B", "gone"), "gone");
}

TEST(StoreValues, NonFiniteFloatsAreRefusedAndLogged) {
  RecordingLog log;
  RecordingStoreFile::Shared shared;
  Store store(std::make_unique<RecordingStoreFile>(shared), log);
  store.SetFloat("Speed", 1.5f);
  // Starts from a saved state, so a dirty store at the end could come only from a refused value.
  store.Save();
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    store.SetFloat("Speed", bad);
    store.SetFloat("Fresh", bad);
  }
  EXPECT_EQ(store.GetFloat("Speed"), 1.5f);
  EXPECT_FALSE(store.HasKey("Fresh"));
  EXPECT_FALSE(store.HasUnsavedChanges());
  // Three bad values are tried on both keys; the quoted name picks out the three lines for Speed.
  EXPECT_EQ(log.Matching(LogLevel::Warning, {"non-finite", "\"Speed\""}).size(), 3u);
}

TEST(StoreValues, SettingTheHeldValueChangesNothing) {
  RecordingStoreFile::Shared shared;
  Store store(std::make_unique<RecordingStoreFile>(shared));
  store.SetInt("I", 1);
  store.SetFloat("F", 0.0f);
  store.SetString("S", "s");
  store.Save();
  store.SetInt("I", 1);
  store.SetFloat("F", 0.0f);
  store.SetString("S", "s");
  EXPECT_FALSE(store.HasUnsavedChanges());
  store.SetFloat("F", -0.0f);  // another value, though it compares equal
  // 0.0f == -0.0f is true, so a plain comparison would treat this set as no change and the sign
  // would not be saved.
  EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST(StoreValues, AMemoryStoreSavesToNothing) {
  Store store;
  store.SetInt("A", 1);
  EXPECT_TRUE(store.HasUnsavedChanges());
  store.Save();
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetInt("A"), 1);
}

// ---- Round trips through the file ----

class StoreFileTest : public testing::Test {
 protected:
  std::filesystem::path SavePath() const { return folder_ / "save.sqlite"; }
  std::unique_ptr<Store> OpenStore() {
    return std::make_unique<Store>(SqliteStoreFile::Open(SavePath(), log_), log_);
  }

  testing_support::TempFolder folder_;
  RecordingLog log_;
};

struct RoundTripCase {
  const char* name;
  StoredValue value;
  friend void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }
};

class StoreRoundTrip : public StoreFileTest, public testing::WithParamInterface<RoundTripCase> {};

// Comparing floats with == would let 0.0f pass for -0.0f, so their bits are compared: 0x00000000
// against 0x80000000. The index check comes first because std::get on b throws if b holds another
// type.
bool SameBits(const StoredValue& a, const StoredValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// The defaults differ from each tested value, so a lost key cannot pass for a stored 0 or empty
// string.
StoredValue ReadBack(const Store& store, StoredKind kind, const char* key) {
  switch (kind) {
    case StoredKind::Int:
      return store.GetInt(key, 12345);
    case StoredKind::Float:
      return store.GetFloat(key, 12345.0f);
    case StoredKind::String:
      return store.GetString(key, "default");
  }
  return {};
}

// Writes through one store, destroys it, and reads through a second, so the value can only come
// from the file. Kind, exact bits and a silent log are all checked.
TEST_P(StoreRoundTrip, ReadsBackTheSameAfterAReopen) {
  const StoredValue& value = GetParam().value;
  {
    auto store = OpenStore();
    std::visit(
        [&](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          // if constexpr discards the branches for other types, so each setter is compiled only
          // with its own type and no implicit conversion, such as int to float, slips in.
          if constexpr (std::is_same_v<T, int>) store->SetInt("Key", held);
          if constexpr (std::is_same_v<T, float>) store->SetFloat("Key", held);
          if constexpr (std::is_same_v<T, std::string>) store->SetString("Key", held);
        },
        value);
    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
  auto reopened = OpenStore();
  StoredKind kind = KindOfValue(value);
  EXPECT_EQ(reopened->KindOf("Key"), kind);
  EXPECT_TRUE(SameBits(ReadBack(*reopened, kind, "Key"), value));
  EXPECT_TRUE(log_.lines().empty());
}

// The cases sit at the edges. FLT_TRUE_MIN is the smallest positive float and -FLT_MAX the lowest;
// both fit exactly in a double. DateText is text made of digits and must not turn into a number.
// EmbeddedNul passes its length of 3, since a string read up to the first NUL would end after one
// character.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreRoundTrip,
    testing::Values(RoundTripCase{"Zero", 0}, RoundTripCase{"NegativeInt", -42},
                    RoundTripCase{"IntMin", INT_MIN}, RoundTripCase{"IntMax", INT_MAX},
                    RoundTripCase{"LargeFloat", 7.8881265e9f}, RoundTripCase{"TenthFloat", 0.1f},
                    RoundTripCase{"NegativeZero", -0.0f},
                    RoundTripCase{"SmallestFloat", FLT_TRUE_MIN},
                    RoundTripCase{"LargestFloat", -FLT_MAX},
                    RoundTripCase{"EmptyString", std::string()},
                    RoundTripCase{"Utf8String", std::string("Fábrica de doces 糖果工厂 🍬")},
                    RoundTripCase{"DateText", std::string("-8584485301958328320")},
                    RoundTripCase{"EmbeddedNul", std::string("a\0b", 3)},
                    RoundTripCase{"LongString", std::string(100000, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFileTest, EveryKindSurvivesTogether) {
  {
    auto store = OpenStore();
    store->SetInt("Currency_Level", -3);
    store->SetFloat("CutTime", 0.65f);
    store->SetString("Currency", "0.6499999761581421");
    store->Save();
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Currency_Level"), -3);
  EXPECT_EQ(store->GetFloat("CutTime"), 0.65f);
  EXPECT_EQ(store->GetString("Currency"), "0.6499999761581421");
  EXPECT_EQ(store->GetInt("CutTime", 9), 9);
}

TEST_F(StoreFileTest, DeleteKeyIsPersisted) {
  {
    auto store = OpenStore();
    store->SetInt("Kept", 1);
    store->SetInt("Dropped", 2);
    // Puts both keys in the file first; otherwise the deletion would have nothing to remove there.
    store->Save();
    store->DeleteKey("Dropped");
    EXPECT_TRUE(store->HasUnsavedChanges());
    store->Save();
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("Kept"), 1);
  EXPECT_FALSE(store->HasKey("Dropped"));
}

TEST_F(StoreFileTest, DeleteAllIsPersistedWithTheWritesAfterIt) {
  {
    auto store = OpenStore();
    store->SetInt("Old1", 1);
    store->SetString("Old2", "2");
    store->Save();
    store->DeleteAll();
    // Set after DeleteAll and before Save, so both reach the file in the same save, where New must
    // outlive the deletion.
    store->SetInt("New", 3);
    store->Save();
  }
  EXPECT_EQ(SqliteConnection(SavePath()).Rows("SELECT key FROM entries"),
            std::vector<SqliteConnection::Row>{{"New"}});
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("Old1"));
  EXPECT_FALSE(store->HasKey("Old2"));
  EXPECT_EQ(store->GetInt("New"), 3);
}

// ---- The flush policy ----

// Runs frames `first` to `last` of 1/60 s each, the game time of frame n being n/60 s;
// `frame` runs inside each frame, before its end.
template <typename Frame>
void RunFrames(Store& store, int first, int last, Frame frame) {
  // Each time is divided out afresh, not summed from 1/60 steps, so frame 60 ends at exactly 1.0
  // and rounding cannot push a flush one frame later.
  for (int n = first; n <= last; ++n) {
    frame(n);
    store.OnFrameEnd(n / 60.0);
  }
}

TEST_F(StoreFileTest, NothingIsWrittenBeforeASecondOfGameTime) {
  auto store = OpenStore();
  SqliteConnection reader(SavePath());
  store->OnFrameEnd(0.0);
  // Frames 1 to 59 end before 1 s: their writes stay in memory.
  RunFrames(*store, 1, 59, [&](int n) {
    // Read before this frame's write, through a connection that sees just what is committed.
    ASSERT_TRUE(reader.Rows("SELECT value FROM entries").empty()) << "frame " << n;
    store->SetInt("Frame", n);
  });
  EXPECT_TRUE(reader.Rows("SELECT value FROM entries").empty());
  EXPECT_TRUE(store->HasUnsavedChanges());
  // Frame 60 ends at 1.0 s, so its own write is part of the flush: the file goes from empty to 60.
  RunFrames(*store, 60, 60, [&](int n) { store->SetInt("Frame", n); });
  EXPECT_EQ(reader.Rows("SELECT value FROM entries WHERE key = 'Frame'"),
            std::vector<SqliteConnection::Row>{{"60"}});
  EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(StoreFileTest, SaveWritesAtOnce) {
  auto store = OpenStore();
  SqliteConnection reader(SavePath());
  store->OnFrameEnd(0.0);
  store->SetString("LastVisit", "638400000000000000");
  store->Save();
  EXPECT_EQ(reader.Rows("SELECT value FROM entries WHERE key = 'LastVisit'"),
            std::vector<SqliteConnection::Row>{{"638400000000000000"}});
}

// Two keys written together in every frame are never seen apart in the file, and the file
// changes once a second.
TEST_F(StoreFileTest, AFlushHoldsEveryWriteOfAFrame) {
  auto store = OpenStore();
  SqliteConnection reader(SavePath());
  std::vector<std::string> seen;
  store->OnFrameEnd(0.0);
  // 185 frames: the third flush comes at the end of frame 180 and shows to the reader from frame
  // 181, hence the few extra.
  RunFrames(*store, 1, 3 * 60 + 5, [&](int frameNumber) {
    store->SetInt("First", frameNumber);
    store->SetString("Second", std::to_string(frameNumber));
    // Third exists in frames whose number leaves 3 to 6 when divided by 7, so a flush must carry
    // sets and deletions alike.
    if (frameNumber % 7 == 0) store->DeleteKey("Third");
    if (frameNumber % 7 == 3) store->SetFloat("Third", static_cast<float>(frameNumber));
    // One statement reads one snapshot, and its subqueries give NULL for a missing key, so there
    // is a row even before the first flush.
    auto rows = reader.Rows(
        "SELECT (SELECT value FROM entries WHERE key = 'First'), "
        "(SELECT value FROM entries WHERE key = 'Second'), "
        "(SELECT value FROM entries WHERE key = 'Third')");
    // Read inside the frame, after its writes: the file holds an earlier whole frame.
    const auto& row = rows.at(0);
    ASSERT_EQ(row[0], row[1]);
    if (row[0] != "NULL") {
      int flushedFrame = std::stoi(row[0]);
      ASSERT_LT(flushedFrame, frameNumber);
      // Flushed frame 60 leaves 4, so Third is there; 120 leaves 1, so it is gone; 180 leaves 5,
      // so it is back.
      bool thirdPresent = flushedFrame % 7 >= 3;
      EXPECT_EQ(row[2] != "NULL", thirdPresent) << "flushed frame " << flushedFrame;
      if (seen.empty() || seen.back() != row[0]) seen.push_back(row[0]);
    }
  });
  // 185 frames of 1/60 s flush at 1, 2 and 3 s.
  EXPECT_EQ(seen.size(), 3u);
}

TEST(StoreFlushPolicy, FlushesAtMostOnceASecondAndOnlyWhenDirty) {
  RecordingStoreFile::Shared shared;
  Store store(std::make_unique<RecordingStoreFile>(shared));
  store.OnFrameEnd(0.0);
  RunFrames(store, 1, 600, [&](int n) { store.SetInt("Frame", n); });
  // Frames 60, 120, ... 600 end a second after the last flush.
  EXPECT_EQ(shared.writes.size(), 10u);
  EXPECT_FALSE(store.HasUnsavedChanges());
  // Ten more seconds with nothing set: a clean store must not write.
  RunFrames(store, 601, 1200, [](int) {});
  EXPECT_EQ(shared.writes.size(), 10u);
}

TEST(StoreFlushPolicy, AWriteAfterAQuietSpellIsFlushedAtTheEndOfItsFrame) {
  RecordingStoreFile::Shared shared;
  Store store(std::make_unique<RecordingStoreFile>(shared));
  store.OnFrameEnd(0.0);
  // Nothing is dirty here, so this frame end neither writes nor restarts the second. The write at
  // 5.0 + 1/60 is thus more than a second after the starting point and goes out at once, while the
  // one a frame later has to wait.
  store.OnFrameEnd(5.0);
  store.SetInt("A", 1);
  store.OnFrameEnd(5.0 + kFrame);
  ASSERT_EQ(shared.writes.size(), 1u);
  store.SetInt("A", 2);
  store.OnFrameEnd(5.0 + 2 * kFrame);
  EXPECT_EQ(shared.writes.size(), 1u);
}

TEST(StoreFlushPolicy, SaveRestartsTheSecond) {
  RecordingStoreFile::Shared shared;
  Store store(std::make_unique<RecordingStoreFile>(shared));
  store.OnFrameEnd(0.0);
  store.OnFrameEnd(0.5);
  store.SetInt("A", 1);
  // Save has no time argument, so it counts from the last frame end, 0.5. At 1.25 just 0.75 s have
  // passed and nothing is written; at 1.5 the second is full. Counted from 0 the flush would
  // already come at 1.25.
  store.Save();
  store.SetInt("A", 2);
  store.OnFrameEnd(1.25);
  EXPECT_EQ(shared.writes.size(), 1u);
  store.OnFrameEnd(1.5);
  EXPECT_EQ(shared.writes.size(), 2u);
}

TEST(StoreFlushPolicy, AFlushWritesOnlyTheDirtyKeys) {
  RecordingStoreFile::Shared shared;
  // Keys the file already holds are loaded clean, so without a set there is nothing to write.
  shared.initial = {{"Loaded", 1}, {"Other", std::string("x")}};
  Store store(std::make_unique<RecordingStoreFile>(shared));
  EXPECT_EQ(store.GetInt("Loaded"), 1);
  EXPECT_FALSE(store.HasUnsavedChanges());
  store.SetInt("Loaded", 2);
  store.DeleteKey("Other");
  store.Save();
  ASSERT_EQ(shared.writes.size(), 1u);
  const auto& changes = shared.writes[0];
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].key, "Loaded");
  EXPECT_EQ(changes[0].value, StoredValue(2));
  EXPECT_EQ(changes[1].key, "Other");
  EXPECT_EQ(changes[1].value, std::nullopt);
  EXPECT_FALSE(shared.deleteAllFlags[0]);
}

TEST(StoreFlushPolicy, AFailedWriteKeepsTheKeysDirtyForTheNextSecond) {
  RecordingStoreFile::Shared shared;
  shared.failuresLeft = 1;
  Store store(std::make_unique<RecordingStoreFile>(shared));
  store.OnFrameEnd(0.0);
  store.DeleteAll();
  store.SetInt("A", 1);
  // The failed try keeps A and the pending DeleteAll, and restarts the second: 1.5 is too early,
  // 2.0 is not. The write that succeeds then carries A, B and the delete-all flag together.
  store.OnFrameEnd(1.0);
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_TRUE(shared.writes.empty());
  EXPECT_EQ(store.saveProblem(), WriteProblem::DiskFull) << "the player is told until it works";
  store.SetInt("B", 2);
  store.OnFrameEnd(1.5);  // not yet: a failed try waits its second too
  EXPECT_TRUE(shared.writes.empty());
  store.OnFrameEnd(2.0);
  ASSERT_EQ(shared.writes.size(), 1u);
  EXPECT_EQ(shared.writes[0].size(), 2u);
  EXPECT_TRUE(shared.deleteAllFlags[0]);
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(store.saveProblem(), std::nullopt);
}

TEST(StoreFlushPolicy, SaveSaysWhetherEverythingIsWritten) {
  RecordingStoreFile::Shared shared;
  shared.failuresLeft = 1;
  shared.problem = WriteProblem::NotWritable;
  Store store(std::make_unique<RecordingStoreFile>(shared));
  // A clean store does not reach the file, so the one planned failure is left for the next Save.
  EXPECT_TRUE(store.Save()) << "nothing to write";
  store.SetInt("A", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.saveProblem(), WriteProblem::NotWritable);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.saveProblem(), std::nullopt);
}

TEST(StoreFlushPolicy, AThrowingFileNeverThrowsIntoTheGame) {
  RecordingLog log;
  RecordingStoreFile::Shared shared;
  shared.throwOnWrite = true;
  Store store(std::make_unique<RecordingStoreFile>(shared), log);
  store.SetInt("A", 1);
  // An exception counts as a failed write: its text is logged and the key stays dirty, so the Save
  // after the file recovers writes it.
  EXPECT_NO_THROW(store.Save());
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(log.Matching(LogLevel::Error, {"disk on fire"}).size(), 1u);
  shared.throwOnWrite = false;
  store.Save();
  EXPECT_FALSE(store.HasUnsavedChanges());
}

}  // namespace
}  // namespace engine
