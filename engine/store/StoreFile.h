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

// The persistent copy of a store.
class StoreFile {
 public:
  virtual ~StoreFile() = default;

  // Every valid entry in the file.
  virtual std::vector<StoredEntry> LoadAll() = 0;
  // Applies every change in one transaction, after deleting every entry when `deleteAllFirst`.
  // Returns false, with the file unchanged, when the transaction fails.
  virtual bool Write(const std::vector<StoredChange>& changes, bool deleteAllFirst) = 0;
};

}  // namespace engine
