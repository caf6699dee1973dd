#pragma once

#include <cstddef>

namespace engine {

// Where routine coroutine frames live. A frame that ends goes back to a free list of its size
// class instead of to the heap, and the next frame of that class takes it, so the routines a
// game starts over and over allocate only until as many of a size have run at once. Frames
// larger than the largest class come from the heap as usual.
class RoutineFrames {
 public:
  static void* Take(std::size_t size);
  static void Give(void* frame, std::size_t size) noexcept;
  // Frames kept free, for tests.
  static std::size_t FreeCount();
};

}  // namespace engine
