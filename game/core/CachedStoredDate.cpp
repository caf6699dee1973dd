/*
 * Puts a one-value cache before the store: Get fills it on first use, Set updates both, and SetKey
 * empties it so that the next read uses the new key.
 */
#include "game/core/CachedStoredDate.h"

#include "engine/Engine.h"
#include "game/core/StoredValues.h"

namespace game {

void CachedStoredDate::SetKey(std::string key) {
  key_ = std::move(key);
  value_.reset();
}

engine::DateTime CachedStoredDate::Get() {
  if (!value_) {
    value_ = ReadStoredDate(key_);
    // Set fills value_ too, so the dereference below holds.
    if (!value_) Set(engine::GetClock().Now() + missingOffset_);
  }
  return *value_;
}

void CachedStoredDate::Set(engine::DateTime date) {
  value_ = date;
  WriteStoredDate(key_, date);
}

double CachedStoredDate::SecondsSince() {
  return (engine::GetClock().Now() - Get()).TotalSeconds();
}

}  // namespace game
