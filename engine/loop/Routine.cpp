#include "engine/loop/Routine.h"

#include "engine/loop/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->stopped;
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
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
