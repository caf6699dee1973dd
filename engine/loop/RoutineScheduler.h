#pragma once

#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
struct FrameTime;

struct RoutineState {
  // Which start of the scheduler this state serves (states are reused).
  unsigned long long start = 0;
  Routine::Handle coroutine;
  Ref<Component> owner;
  bool stopped = false;
  bool running = false;
};

// Keeps the started routines and resumes those whose wait is over. Starting, stopping and
// killing routines from inside a routine is safe: stopped routines leave the list only once no
// pass over it runs. The states of ended routines are kept and used again by later starts.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(&time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const RoutineHandle& handle);
  void StopOwnedBy(const Component* owner);
  void StopAll();
  void ResumeDue();

  double now() const;
  long long frame() const;
  std::size_t runningCount() const;

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  bool IsDue(const RoutineState& state) const;
  void Sweep();

  struct PassGuard {
    explicit PassGuard(RoutineScheduler& s) : scheduler(s) { ++scheduler.passDepth_; }
    ~PassGuard() { --scheduler.passDepth_; }
    RoutineScheduler& scheduler;
  };

  const FrameTime* time_;
  std::shared_ptr<RoutineState> NewState();

  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<RoutineState>> spareStates_;
  unsigned long long starts_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
