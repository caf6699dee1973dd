/*
 * Manages the lifetime of coroutine frames and the suspending side of the awaiters. An awaiter
 * only records its wait in the promise; the scheduler reads it in later passes to decide when to
 * resume.
 */
#include "engine/loop/Routine.h"

#include "engine/loop/RoutineFrames.h"
#include "engine/loop/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // Overwriting the handle without this would leak the coroutine held so far.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void* Routine::promise_type::operator new(std::size_t size) {
  return RoutineFrames::Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  RoutineFrames::Give(frame, size);
}

bool RoutineHandle::IsRunning() const {
  auto state = Lock();
  return state && !state->stopped;
}

std::shared_ptr<RoutineState> RoutineHandle::Lock() const {
  auto state = state_.lock();
  // A handle from start 3 finds nothing in a state since reused for start 4.
  if (state == nullptr || state->start != start_) return nullptr;
  return state;
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  // The scheduler is set before the first resume, so it is there for any wait.
  promise.wait = WaitForSeconds{promise.scheduler->now(), seconds};
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  promise.wait = WaitForFrame{promise.scheduler->frame()};
}

void Until::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = WaitForCondition{condition};
}

}  // namespace engine
