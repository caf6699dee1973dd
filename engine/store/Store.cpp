#include "engine/store/Store.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/services/Log.h"

namespace engine {
namespace {

// A value equal to the held one changes nothing and dirties nothing. Floats compare by their
// bits, so that -0.0f replaces 0.0f.
bool SameValue(int held, int value) {
  return held == value;
}
bool SameValue(float held, float value) {
  return std::bit_cast<std::uint32_t>(held) == std::bit_cast<std::uint32_t>(value);
}
bool SameValue(const std::string& held, std::string_view value) {
  return held == value;
}

}  // namespace

Store::Store() = default;

Store::Store(std::unique_ptr<StoreFile> file) : file_(std::move(file)) {
  if (!file_) return;
  for (auto& entry : file_->LoadAll()) {
    values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
  }
}

Store::Store(std::unique_ptr<StoreFile> file, Log& log) : Store(std::move(file)) {
  log_ = &log;
}

template <typename T>
const T* Store::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Store::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

template <typename T, typename V>
void Store::Assign(std::string_view key, const V& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), StoredValue(std::in_place_type<T>, value));
  } else if (T* held = std::get_if<T>(&it->second)) {
    if (SameValue(*held, value)) return;
    *held = value;  // a string keeps its buffer
  } else {
    it->second.template emplace<T>(value);
  }
  MarkDirty(key);
}

void Store::SetInt(std::string_view key, int value) {
  Assign<int>(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    if (log_) {
      log_->Warning(
          fmt::format("store: refused the non-finite float {} for key \"{}\"", value, key));
    }
    return;
  }
  Assign<float>(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
  Assign<std::string>(key, value);
}

bool Store::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::optional<StoredKind> Store::KindOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return KindOfValue(it->second);
}

void Store::DeleteKey(std::string_view key) {
  // Marked dirty even when the key is not held: the file may still have a row for it that
  // was skipped on load.
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  MarkDirty(key);
}

void Store::DeleteAll() {
  values_.clear();
  ClearDirtyKeys();
  deleteAllPending_ = true;
}

void Store::MarkDirty(std::string_view key) {
  if (dirtyKeys_.find(key) != dirtyKeys_.end()) return;
  if (spareDirtyNodes_.empty()) {
    dirtyKeys_.emplace(key);
    return;
  }
  // A key that comes back dirty every frame (the visit stamp) takes a node the last flush
  // left, with its text's storage, instead of allocating one.
  DirtyNode node = std::move(spareDirtyNodes_.back());
  spareDirtyNodes_.pop_back();
  node.value() = key;
  dirtyKeys_.insert(std::move(node));
}

void Store::ClearDirtyKeys() {
  while (!dirtyKeys_.empty()) spareDirtyNodes_.push_back(dirtyKeys_.extract(dirtyKeys_.begin()));
}

bool Store::HasUnsavedChanges() const {
  return deleteAllPending_ || !dirtyKeys_.empty();
}

bool Store::Save() {
  if (!HasUnsavedChanges()) return true;
  if (lastFrameEnd_) intervalStart_ = lastFrameEnd_;
  Flush();
  return !HasUnsavedChanges();
}

void Store::OnFrameEnd(double gameSeconds) {
  lastFrameEnd_ = gameSeconds;
  // Time that runs backwards (a new engine clock) restarts the interval.
  if (!intervalStart_ || gameSeconds < *intervalStart_) intervalStart_ = gameSeconds;
  if (!HasUnsavedChanges() || gameSeconds - *intervalStart_ < kFlushIntervalSeconds) return;
  // A failed flush is tried again after the next interval, not on every frame.
  intervalStart_ = gameSeconds;
  Flush();
}

std::vector<StoredChange> Store::DirtyChanges() const {
  std::vector<StoredChange> changes;
  changes.reserve(dirtyKeys_.size());
  for (const auto& key : dirtyKeys_) {
    auto it = values_.find(key);
    changes.push_back(
        {key, it == values_.end() ? std::nullopt : std::optional<StoredValue>(it->second)});
  }
  return changes;
}

void Store::Flush() {
  if (file_) {
    bool written = false;
    saveProblem_ = WriteProblem::Failed;
    try {
      written = file_->Write(DirtyChanges(), deleteAllPending_);
      if (!written) saveProblem_ = file_->LastWriteProblem();
    } catch (const std::exception& error) {
      if (log_) log_->Error(fmt::format("store: saving failed: {}", error.what()));
    }
    if (!written) return;
  }
  saveProblem_.reset();
  ClearDirtyKeys();
  deleteAllPending_ = false;
}

}  // namespace engine
