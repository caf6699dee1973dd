/*
 * Keeps one zone offset with the UTC window it holds for, in a single record shared by all
 * callers. AtUtc answers from that record or works the offset out and refills it; KeptForLocal
 * only reads it.
 */
#include "engine/text/LocalOffsetCache.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

constexpr std::int64_t kKeptSeconds = 15 * 60;
constexpr std::int64_t kMarginSeconds = 2 * 3600;

struct Kept {
  bool valid = false;
  std::int64_t from = 0;
  std::int64_t to = 0;
  std::int64_t offset = 0;
  bool tzSet = false;
  std::string tz;
};

Kept kept;

bool SameZoneVariable() {
  const char* tz = std::getenv("TZ");
  // An unset TZ and an empty one are told apart by tzSet, since tz is empty for both.
  if (tz == nullptr) return !kept.tzSet;
  return kept.tzSet && kept.tz == tz;
}

bool Holds(std::int64_t utcSeconds) {
  return kept.valid && utcSeconds >= kept.from && utcSeconds < kept.to && SameZoneVariable();
}

std::optional<std::int64_t> Offset(std::int64_t utcSeconds) {
  const auto instant = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (localtime_r(&instant, &local) == nullptr) return std::nullopt;
  // timegm reads the local clock fields as if they were UTC, so the difference is the offset: two
  // hours ahead at instant 0 gives 7200.
  return static_cast<std::int64_t>(timegm(&local)) - utcSeconds;
}

}  // namespace

std::optional<std::int64_t> LocalOffsetCache::AtUtc(std::int64_t utcSeconds) {
  if (Holds(utcSeconds)) return kept.offset;
  // localtime_r need not pick up a changed TZ by itself.
  tzset();
  const std::optional<std::int64_t> offset = Offset(utcSeconds);
  // For instant 0 the probes are at -7200 and 8100 seconds. If either differs, the earlier record
  // is dropped too, but the offset found is still returned.
  kept.valid = offset && Offset(utcSeconds - kMarginSeconds) == offset &&
               Offset(utcSeconds + kKeptSeconds + kMarginSeconds) == offset;
  if (kept.valid) {
    const char* tz = std::getenv("TZ");
    kept.tzSet = tz != nullptr;
    kept.tz = tz != nullptr ? tz : "";
    kept.from = utcSeconds;
    kept.to = utcSeconds + kKeptSeconds;
    kept.offset = *offset;
  }
  return offset;
}

std::optional<std::int64_t> LocalOffsetCache::KeptForLocal(std::int64_t localSeconds) {
  if (!kept.valid || !Holds(localSeconds - kept.offset)) return std::nullopt;
  return kept.offset;
}

}  // namespace engine
