#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for.
struct WaitForSeconds {
  double startedAt;
  double seconds;
};
struct WaitForFrame {
  long long frameAtWait;
};
struct WaitForCondition {
  std::function<bool()> condition;
};
using RoutineWait = std::variant<std::monostate, WaitForSeconds, WaitForFrame, WaitForCondition>;

// A timed routine: a coroutine that a component starts and the engine resumes.
//   Routine Blink() { co_await WaitSeconds(0.5f); ... }
class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    RoutineWait wait;
    std::exception_ptr failure;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    // Coroutine frames come from kept blocks (RoutineFrames), so that starting a routine
    // costs no heap allocation once one of its size has ended.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler, which destroys it when it ends or is stopped.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Identifies a started routine, for stopping it. Empty when the routine could not start.
// Routine states are reused: the handle also keeps which start it was.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::weak_ptr<RoutineState> state, unsigned long long start)
      : state_(std::move(state)), start_(start) {}
  bool IsRunning() const;
  // The routine's state while it is the one this handle started, else empty.
  std::shared_ptr<RoutineState> Lock() const;

 private:
  std::weak_ptr<RoutineState> state_;
  unsigned long long start_ = 0;
};

// Resumes in the routine pass of the first frame at which at least `seconds` of game time have
// passed since the wait began.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition holds, else in the first routine pass in which it does.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
