#pragma once

#include <string>
#include <variant>

namespace engine {

// The kind a stored value keeps for its whole life; reading it as another kind yields the
// reader's default.
enum class StoredKind { Int, Float, String };

// A stored value. The alternatives are in the order of StoredKind.
using StoredValue = std::variant<int, float, std::string>;

inline StoredKind KindOfValue(const StoredValue& value) {
  return static_cast<StoredKind>(value.index());
}

}  // namespace engine
