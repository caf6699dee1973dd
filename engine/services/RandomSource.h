#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The uniform random source. Bounds may come in either order.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = std::random_device{}()) : generator_(seed) {}
  virtual ~RandomSource() = default;

  // From the lower bound up to, but not including, the upper one. Equal bounds give that value.
  virtual int Range(int from, int to);
  // Both bounds included.
  virtual float Range(float from, float to);

 private:
  std::mt19937 generator_;
};

}  // namespace engine
