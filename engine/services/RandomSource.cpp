#include "engine/services/RandomSource.h"

#include <algorithm>

namespace engine {

int RandomSource::Range(int from, int to) {
  if (from == to) return from;
  // With the bounds reversed, the lower one is the excluded one: Range(5, 2) gives 3, 4 or 5.
  int low = from < to ? from : to + 1;
  int high = from < to ? to - 1 : from;
  return std::uniform_int_distribution<int>(low, high)(generator_);
}

float RandomSource::Range(float from, float to) {
  float low = std::min(from, to);
  float high = std::max(from, to);
  if (low == high) return low;
  float value =
      std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1.0f))(generator_);
  return std::min(value, high);
}

}  // namespace engine
