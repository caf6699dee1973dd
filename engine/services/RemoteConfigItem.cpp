/*
 * Answers typed reads of a delivered item by finding the field by name and checking which type its
 * value holds before converting it. An absent field ends the read silently, while an unusable one
 * passes through WarnUnusable on its way to nullopt. GetFloat and GetDouble share NumberOf and so
 * take ints as well, but GetInt refuses every float. The set of warned fields is the only state
 * the reads change, and they change it although they are const, so reads of one item must not
 * overlap on two threads.
 */
#include "engine/services/RemoteConfigItem.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace engine {
namespace {

// For an Unusable the view points into the value itself and must not outlive it; the other names
// are literals.
std::string_view TypeName(const RemoteConfigItem::Value& value) {
  struct Namer {
    std::string_view operator()(const RemoteConfigItem::Unusable& unusable) const {
      return unusable.typeName;
    }
    std::string_view operator()(bool) const { return "bool"; }
    std::string_view operator()(std::int64_t) const { return "int"; }
    std::string_view operator()(double) const { return "float"; }
    std::string_view operator()(const std::string&) const { return "string"; }
  };
  return std::visit(Namer{}, value);
}

// The kind of a value, and the number itself where a number is refused for its size.
std::string Described(const RemoteConfigItem::Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return fmt::format("the int {}", *whole);
  if (const auto* real = std::get_if<double>(&value)) return fmt::format("the float {}", *real);
  return std::string(TypeName(value));
}

// The numeric value of an int or float field, or nullopt for any other type.
std::optional<double> NumberOf(const RemoteConfigItem::Value& value) {
  // Above 2^53 the conversion may round: 9007199254740993 becomes 9007199254740992.0.
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return std::nullopt;
}

}  // namespace

RemoteConfigItem::RemoteConfigItem(std::string className, std::vector<Field> fields)
    : className_(std::move(className)), fields_(std::move(fields)) {}

// Searches in stored order, so the first of two fields with the same name wins. The pointer aims
// into fields_ and is good only while the item keeps that vector.
const RemoteConfigItem::Value* RemoteConfigItem::Find(std::string_view field) const {
  for (const auto& [name, value] : fields_) {
    if (name == field) return &value;
  }
  return nullptr;
}

// The field name alone is the key, so once a field is reported it stays quiet even if another
// getter later refuses it for a different reason.
void RemoteConfigItem::WarnUnusable(std::string_view field, std::string_view expected,
                                    const Value& value, std::string_view why) const {
  // A record is read more than once a start (each scene reads it); one word is enough.
  if (!warnedFields_.emplace(field).second) return;
  GetLog().Warning(fmt::format("Remote config {}.{}: expected {}, got {} ({}); keeping the default",
                               className_, field, expected, Described(value), why));
}

std::optional<bool> RemoteConfigItem::GetBool(std::string_view field) const {
  const Value* value = Find(field);
  if (value == nullptr) return std::nullopt;
  // Numbers are not converted: an int 1 is refused as the wrong type, not read as true.
  if (const auto* flag = std::get_if<bool>(value)) return *flag;
  WarnUnusable(field, "bool", *value, "wrong type");
  return std::nullopt;
}

std::optional<int> RemoteConfigItem::GetInt(std::string_view field) const {
  const Value* value = Find(field);
  if (value == nullptr) return std::nullopt;
  const auto* whole = std::get_if<std::int64_t>(value);
  if (whole == nullptr) {
    WarnUnusable(field, "int", *value, "wrong type");
    return std::nullopt;
  }
  // Compared in 64 bits before the cast, so 2147483648 is refused here instead of turning into
  // some other int.
  if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) {
    WarnUnusable(field, "a 32-bit int", *value, "out of range");
    return std::nullopt;
  }
  return static_cast<int>(*whole);
}

std::optional<float> RemoteConfigItem::GetFloat(std::string_view field) const {
  const Value* value = Find(field);
  if (value == nullptr) return std::nullopt;
  const std::optional<double> number = NumberOf(*value);
  if (!number) {
    WarnUnusable(field, "float", *value, "wrong type");
    return std::nullopt;
  }
  // Beyond the float range the narrowing would be undefined, and as a float it is infinite.
  if (!std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max()) {
    // One refusal covers two causes, so the reason is worked out again: 1e39 is finite but too
    // large, NaN is not finite at all.
    WarnUnusable(field, "a finite float", *value,
                 std::isfinite(*number) ? "beyond the float range" : "not finite");
    return std::nullopt;
  }
  // Within the range the cast may still round: 16777217 comes out as 16777216.0f.
  return static_cast<float>(*number);
}

std::optional<double> RemoteConfigItem::GetDouble(std::string_view field) const {
  const Value* value = Find(field);
  if (value == nullptr) return std::nullopt;
  const std::optional<double> number = NumberOf(*value);
  if (!number) {
    WarnUnusable(field, "double", *value, "wrong type");
    return std::nullopt;
  }
  // NumberOf lets NaN and the infinities through, so they are stopped here.
  if (!std::isfinite(*number)) {
    WarnUnusable(field, "a finite double", *value, "not finite");
    return std::nullopt;
  }
  return number;
}

std::optional<std::string> RemoteConfigItem::GetString(std::string_view field) const {
  const Value* value = Find(field);
  if (value == nullptr) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  WarnUnusable(field, "string", *value, "wrong type");
  return std::nullopt;
}

}  // namespace engine
