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

}  // namespace engine
