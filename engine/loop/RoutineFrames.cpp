#include "engine/loop/RoutineFrames.h"

#include <array>
#include <new>

namespace engine {
namespace {

// Classes of 64 bytes up to 4 KiB: a routine's frame holds its locals and awaiters.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;

// A free frame holds the link to the next free frame of its class.
struct FreeFrame {
  FreeFrame* next;
};

struct FreeLists {
  std::array<FreeFrame*, kClasses> heads{};
  std::size_t count = 0;
};

FreeLists& Lists() {
  static FreeLists lists;
  return lists;
}

std::size_t ClassOf(std::size_t size) {
  return (size + kClassBytes - 1) / kClassBytes;
}

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass == 0 || sizeClass > kClasses) return ::operator new(size);
  FreeLists& lists = Lists();
  FreeFrame*& head = lists.heads[sizeClass - 1];
  if (head == nullptr) return ::operator new(sizeClass * kClassBytes);
  FreeFrame* frame = head;
  head = frame->next;
  --lists.count;
  return frame;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass == 0 || sizeClass > kClasses) {
    ::operator delete(frame);
    return;
  }
  FreeLists& lists = Lists();
  FreeFrame*& head = lists.heads[sizeClass - 1];
  head = new (frame) FreeFrame{head};
  ++lists.count;
}

std::size_t RoutineFrames::FreeCount() {
  return Lists().count;
}

}  // namespace engine
