#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One remote configuration item: the field values that the service delivered for one class,
// by name. The typed reads say nothing for a field that is absent; a field that
// is present but of another type, out of range or not finite gets a warning in the log (once
// per field) and reads as absent, so the caller keeps its default.
class RemoteConfigItem {
 public:
  // A value the reads cannot use (null, a list, an object) is kept as its type name.
  struct Unusable {
    std::string typeName;
    friend bool operator==(const Unusable&, const Unusable&) = default;
  };
  using Value = std::variant<Unusable, bool, std::int64_t, double, std::string>;
  using Field = std::pair<std::string, Value>;

  RemoteConfigItem(std::string className, std::vector<Field> fields);

  const std::string& className() const { return className_; }
  const std::vector<Field>& fields() const { return fields_; }
  bool Has(std::string_view field) const { return Find(field) != nullptr; }

  std::optional<bool> GetBool(std::string_view field) const;
  // Only a whole JSON number within the 32-bit range: 3.0 is a float, not an int.
  std::optional<int> GetInt(std::string_view field) const;
  // Whole numbers are accepted too; a value beyond the float range is not finite as a float.
  std::optional<float> GetFloat(std::string_view field) const;
  std::optional<double> GetDouble(std::string_view field) const;
  std::optional<std::string> GetString(std::string_view field) const;

 private:
  const Value* Find(std::string_view field) const;
  void WarnUnusable(std::string_view field, std::string_view expected, const Value& value,
                    std::string_view why) const;

  std::string className_;
  std::vector<Field> fields_;
  mutable std::set<std::string, std::less<>> warnedFields_;
};

}  // namespace engine
