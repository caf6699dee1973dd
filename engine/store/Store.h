#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreFile.h"
#include "engine/store/StoredKind.h"

namespace engine {

class Log;

// The persistent key-value store. Values live in memory; the file is the persistent copy.
//
// Writes mark keys dirty, and the dirty keys are written in one transaction:
// - at the end of a frame (OnFrameEnd) when something is dirty and at least
//   kFlushIntervalSeconds of game time have passed since the last flush. Before the first
//   flush the interval counts from the first frame end the store sees, so nothing is written
//   during the first second of play unless it is saved explicitly;
// - at once on Save(), which the engine also calls on a scene load and on quit.
// A flush at the end of a frame therefore holds the state of a whole frame. A write that
// fails keeps its keys dirty for the next flush, a second later, and never throws; the file
// logs the failure.
// Nothing is written on destruction: whoever wants the last changes kept calls Save().
class Store {
 public:
  static constexpr double kFlushIntervalSeconds = 1.0;

  Store();                                          // memory only
  explicit Store(std::unique_ptr<StoreFile> file);  // loads every entry from the file
  // As above; refused writes are logged here.
  Store(std::unique_ptr<StoreFile> file, Log& log);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  // A value that is not finite is refused (and logged): the key keeps what it held.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  std::optional<StoredKind> KindOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the dirty keys now. Returns false when some stay unsaved because the write failed.
  bool Save();
  // Called by the engine at the end of every frame with that frame's game time.
  void OnFrameEnd(double gameSeconds);
  bool HasUnsavedChanges() const;
  // Why the last write failed, until a write works again; empty while saving works.
  std::optional<WriteProblem> saveProblem() const { return saveProblem_; }

 private:
  template <typename T>
  const T* Find(std::string_view key) const;
  template <typename T, typename V>
  void Assign(std::string_view key, const V& value);
  void MarkDirty(std::string_view key);
  void ClearDirtyKeys();
  void Flush();
  std::vector<StoredChange> DirtyChanges() const;

  std::unique_ptr<StoreFile> file_;
  Log* log_ = nullptr;
  std::map<std::string, StoredValue, std::less<>> values_;
  std::set<std::string, std::less<>> dirtyKeys_;
  using DirtyNode = std::set<std::string, std::less<>>::node_type;
  // The nodes of keys flushed so far, kept for the keys that come dirty again.
  std::vector<DirtyNode> spareDirtyNodes_;
  bool deleteAllPending_ = false;
  std::optional<WriteProblem> saveProblem_;
  // The game time the flush interval counts from; empty until the first frame end.
  std::optional<double> intervalStart_;
  std::optional<double> lastFrameEnd_;
};

}  // namespace engine
