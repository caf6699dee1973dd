#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/store/StoredKind.h"

namespace engine {

struct StoredEntry {
  std::string key;
  StoredValue value;
};

// One key as it must be after a write: its value, or no value for a deleted key.
struct StoredChange {
  std::string key;
  std::optional<StoredValue> value;
};

// Why the last write failed, as the player is told it.
enum class WriteProblem {
  DiskFull,     // no space left on the disk
  NotWritable,  // the file or its folder refuses writes
  Failed,       // any other failure (I/O)
};

// The persistent copy of a store.
class StoreFile {
 public:
  virtual ~StoreFile() = default;

  // Every valid entry in the file.
  virtual std::vector<StoredEntry> LoadAll() = 0;
  // Applies every change in one transaction, after deleting every entry when `deleteAllFirst`.
  // Returns false, with the file unchanged, when the transaction fails.
  virtual bool Write(const std::vector<StoredChange>& changes, bool deleteAllFirst) = 0;
  // Why the last Write failed; only asked after a failed one.
  virtual WriteProblem LastWriteProblem() const { return WriteProblem::Failed; }
};

}  // namespace engine
