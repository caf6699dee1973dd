#pragma once

#include <limits>

namespace engine {

// a + b, stopped at the int limits instead of wrapping (signed overflow is undefined): every
// stored or counted int of the game goes through this.
constexpr int AddSaturating(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A double turned into an int, truncated toward zero and stopped at the int limits; a value
// that is not a number gives 0.
constexpr int TruncateSaturating(double value) {
  if (!(value == value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

}  // namespace engine
