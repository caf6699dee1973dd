// The store's cost per frame for the game's per-frame "LastVisit" stamp: the flush policy
// (one transaction a second) against writing every change straight through to SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/SystemClock.h"
#include "engine/text/StoredDate.h"
#include "engine/store/SqliteStoreFile.h"
#include "engine/store/Store.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Ten seconds of frames.
constexpr int kFramesPerBatch = 600;

class SilentLog : public engine::Log {
 public:
  void Write(engine::LogLevel, std::string_view) override {}
};

// A save file of its own in a fresh temporary folder, removed afterwards. The folder is under
// /var/tmp, which stays on a disk where /tmp is often a memory file system: the timings then
// include the syncs a player's disk makes.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = "/var/tmp/candy-store-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    store_.emplace(engine::SqliteStoreFile::Open(folder_ / "save.sqlite", log_), log_);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  engine::Store& store() { return *store_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  SilentLog log_;
  std::optional<engine::Store> store_;
};

// A 20-character date text like the game's stamp (the signed binary form of local time), moved
// on in place every frame so that its cost stays out of the store's.
class Stamp {
 public:
  std::string_view Next() {
    for (std::size_t i = text_.size() - 1; i > 0; --i) {
      if (text_[i] != '9') {
        ++text_[i];
        break;
      }
      text_[i] = '0';
    }
    return text_;
  }

 private:
  std::string text_ = "-8584485301958328320";
};

enum class Policy { FlushEverySecond, WriteThrough };

// Runs one frame: the stamp, a save for write-through, then the frame's end.
void RunFrame(engine::Store& store, std::string_view stamp, long long& frame, Policy policy) {
  store.SetString("LastVisit", stamp);
  if (policy == Policy::WriteThrough) store.Save();
  store.OnFrameEnd(static_cast<double>(++frame) * kFrameSeconds);
}

template <Policy policy>
void BM_StampPerFrame(benchmark::State& state) {
  BenchStore bench;
  Stamp stamp;
  long long frame = 0;
  bench.store().OnFrameEnd(0.0);
  for (auto _ : state) RunFrame(bench.store(), stamp.Next(), frame, policy);
}
BENCHMARK(BM_StampPerFrame<Policy::FlushEverySecond>)->Name("StampPerFrame/FlushEverySecond");
BENCHMARK(BM_StampPerFrame<Policy::WriteThrough>)->Name("StampPerFrame/WriteThrough");

// The 59 frames of every 60 that end without a flush: the stamp only reaches memory. The game
// time stands still, so the flush never comes due.
void BM_StampPerFrameWithoutFlush(benchmark::State& state) {
  BenchStore bench;
  Stamp stamp;
  bench.store().OnFrameEnd(0.0);
  for (auto _ : state) {
    bench.store().SetString("LastVisit", stamp.Next());
    bench.store().OnFrameEnd(0.0);
  }
}
BENCHMARK(BM_StampPerFrameWithoutFlush)->Name("StampPerFrame/FrameWithoutFlush");

// Writing through without the store at all: SQLite as it comes (rollback journal, full sync),
// one autocommitted statement per write. This is what a save of every change costs a game that
// keeps no values in memory.
class PlainSqlite {
 public:
  explicit PlainSqlite(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "CREATE TABLE entries(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr,
                 nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO entries VALUES(?1, 'string', ?2)", -1, &put_,
                       nullptr);
  }
  ~PlainSqlite() {
    sqlite3_finalize(put_);
    sqlite3_close(db_);
  }
  void Put(std::string_view key, std::string_view value) {
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    sqlite3_step(put_);
    sqlite3_reset(put_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
};

void BM_StampPerFramePlainSqlite(benchmark::State& state) {
  BenchStore folder;
  PlainSqlite plain(folder.folder() / "plain.sqlite");
  Stamp stamp;
  for (auto _ : state) plain.Put("LastVisit", stamp.Next());
}
BENCHMARK(BM_StampPerFramePlainSqlite)->Name("StampPerFrame/PlainSqliteWriteThrough");

// The ratios run this long: a flush in sixteen empties the write-ahead log into the file, with
// two syncs whose time varies a lot, so a short run's flushes hold too few of them to average.
constexpr double kRatioSeconds = 8.0;

// A policy's frames, run as one batch of the given length.
struct Batch {
  std::function<void()> runFrame;
  int frames;
};

// Runs the batches in turn, each taking its turn at going first, and returns each one's time
// per frame in nanoseconds. The batches should take about the same time: what one leaves to the
// next (the disk still writing behind its syncs) then weighs the same on each, where on a
// batch sixty times shorter it would weigh sixty times more.
template <std::size_t N>
std::array<double, N> NsPerFrameInTurns(benchmark::State& state, const std::array<Batch, N>& batches) {
  using Clock = std::chrono::steady_clock;
  std::array<std::chrono::nanoseconds, N> spent{};
  std::size_t first = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t turn = (first + k) % N;
      auto start = Clock::now();
      for (int i = 0; i < batches[turn].frames; ++i) batches[turn].runFrame();
      spent[turn] += Clock::now() - start;
    }
    first = (first + 1) % N;
  }
  std::array<double, N> ns{};
  for (std::size_t i = 0; i < N; ++i) {
    const double frames = static_cast<double>(state.iterations()) * batches[i].frames;
    ns[i] = static_cast<double>(spent[i].count()) / frames;
  }
  return ns;
}

// Ten game minutes of the flush policy (600 flushes) take about as long as ten seconds of
// writing through, and a second of plain SQLite's writes about as long again.
constexpr int kFlushingFrames = kFramesPerBatch * 60;
constexpr int kPlainSqliteFrames = kFramesPerBatch / 10;

// Both policies in turn, each on its own file, and the ratio of their costs per frame.
void BM_StampPerFrameRatio(benchmark::State& state) {
  BenchStore flushing;
  BenchStore writingThrough;
  Stamp stamp;
  long long flushingFrame = 0;
  long long writingThroughFrame = 0;
  flushing.store().OnFrameEnd(0.0);
  writingThrough.store().OnFrameEnd(0.0);
  const auto ns = NsPerFrameInTurns<2>(
      state, {{{[&] {
                  RunFrame(flushing.store(), stamp.Next(), flushingFrame, Policy::FlushEverySecond);
                },
                kFlushingFrames},
               {[&] {
                  RunFrame(writingThrough.store(), stamp.Next(), writingThroughFrame,
                           Policy::WriteThrough);
                },
                kFramesPerBatch}}});
  state.counters["flush_every_second_ns_per_frame"] = ns[0];
  state.counters["write_through_ns_per_frame"] = ns[1];
  state.counters["ratio"] = ns[1] / ns[0];
}
BENCHMARK(BM_StampPerFrameRatio)
    ->Name("StampPerFrame/Ratio")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kRatioSeconds);

// The game's real stamp, the system clock's now in the stored date form, taken every
// frame: the store with its flush policy against writing each stamp through with the same
// settings, and against plain SQLite with its defaults. Batches in turn, one file each.
void BM_RealStampRatio(benchmark::State& state) {
  BenchStore flushing;
  BenchStore writingThrough;
  BenchStore plainFolder;
  PlainSqlite plain(plainFolder.folder() / "plain.sqlite");
  engine::SystemClock clock;
  char text[engine::kStoredDateChars];
  auto stamp = [&] { return engine::EncodeStoredUtcTicks(clock.UtcTicksNow(), text); };
  long long flushingFrame = 0;
  long long writingThroughFrame = 0;
  flushing.store().OnFrameEnd(0.0);
  writingThrough.store().OnFrameEnd(0.0);
  const auto ns = NsPerFrameInTurns<3>(
      state, {{{[&] {
                  RunFrame(flushing.store(), stamp(), flushingFrame, Policy::FlushEverySecond);
                },
                kFlushingFrames},
               {[&] {
                  RunFrame(writingThrough.store(), stamp(), writingThroughFrame,
                           Policy::WriteThrough);
                },
                kFramesPerBatch},
               {[&] { plain.Put("LastVisit", stamp()); }, kPlainSqliteFrames}}});
  state.counters["store_ns_per_frame"] = ns[0];
  state.counters["same_settings_write_through_ns_per_frame"] = ns[1];
  state.counters["default_sqlite_write_through_ns_per_frame"] = ns[2];
  state.counters["ratio_same_settings"] = ns[1] / ns[0];
  state.counters["ratio_default_sqlite"] = ns[2] / ns[0];
}
BENCHMARK(BM_RealStampRatio)
    ->Name("StampPerFrame/RealStampRatio")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kRatioSeconds);

}  // namespace
