#pragma once

#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace game {

// A stored date that a component tests every frame. It is read from the store once, when it is
// first asked for, and every change is written through, so the frame neither parses nor
// allocates. A key that is missing, empty or unreadable takes its "no date" value, stored once:
// now plus the offset given.
class CachedStoredDate {
 public:
  explicit CachedStoredDate(engine::TimeSpan missingOffset) : missingOffset_(missingOffset) {}

  // The key is set once, before the first read (a per-map key is known on the first frame).
  void SetKey(std::string key);
  const std::string& key() const { return key_; }

  engine::DateTime Get();
  void Set(engine::DateTime date);
  // Seconds from the date to now: negative while the date lies ahead.
  double SecondsSince();

 private:
  std::string key_;
  engine::TimeSpan missingOffset_;
  std::optional<engine::DateTime> value_;
};

}  // namespace game
