#include "engine/loop/RoutineScheduler.h"

#include <algorithm>

#include "engine/loop/FrameTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Game time is a sum of float frame lengths; a wait of 0.3 s must not miss its frame by a
// rounding step.
constexpr double kTimeSlack = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

double RoutineScheduler::now() const {
  return time_->time;
}

long long RoutineScheduler::frame() const {
  return time_->frameCount;
}

std::size_t RoutineScheduler::runningCount() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const auto& state) { return !state->stopped; });
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  std::shared_ptr<RoutineState> state = NewState();
  state->start = ++starts_;
  state->coroutine = routine.Release();
  state->coroutine.promise().scheduler = this;
  state->owner = owner;
  routines_.push_back(state);
  RoutineHandle handle(state, state->start);
  Resume(*state);
  return handle;
}

std::shared_ptr<RoutineState> RoutineScheduler::NewState() {
  if (spareStates_.empty()) return std::make_shared<RoutineState>();
  std::shared_ptr<RoutineState> state = std::move(spareStates_.back());
  spareStates_.pop_back();
  *state = RoutineState{};
  return state;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto state = handle.Lock()) Finish(*state);
}

// The passes below go by index over the routines there were when they began: a call from a
// routine may start more (appended) or stop some (swept once no pass runs).
void RoutineScheduler::StopOwnedBy(const Component* owner) {
  PassGuard pass(*this);
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *routines_[i];
    if (state.stopped) continue;
    Component* held = state.owner.get();
    if (held == owner || held == nullptr) Finish(state);
  }
}

void RoutineScheduler::StopAll() {
  {
    PassGuard pass(*this);
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) Finish(*routines_[i]);
  }
  Sweep();
}

void RoutineScheduler::ResumeDue() {
  {
    PassGuard pass(*this);
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Held by its own pointer: a resume may append to the list and move its entries.
      std::shared_ptr<RoutineState> state = routines_[i];
      if (state->stopped) continue;
      Component* owner = state->owner.get();
      if (owner == nullptr) {
        Finish(*state);
        continue;
      }
      // The routines of an object being destroyed wait for their end with it.
      if (owner->object().IsBeingDestroyed()) continue;
      if (IsDue(*state)) Resume(*state);
    }
  }
  Sweep();
}

bool RoutineScheduler::IsDue(const RoutineState& state) const {
  const RoutineWait& wait = state.coroutine.promise().wait;
  if (const auto* seconds = std::get_if<WaitForSeconds>(&wait)) {
    return now() - seconds->startedAt >= seconds->seconds - kTimeSlack;
  }
  if (const auto* frameWait = std::get_if<WaitForFrame>(&wait)) {
    return frame() > frameWait->frameAtWait;
  }
  if (const auto* condition = std::get_if<WaitForCondition>(&wait)) {
    return condition->condition();
  }
  return true;
}

void RoutineScheduler::Resume(RoutineState& state) {
  auto keepAlive = std::find_if(routines_.begin(), routines_.end(),
                                [&](const auto& held) { return held.get() == &state; });
  std::shared_ptr<RoutineState> held = keepAlive != routines_.end() ? *keepAlive : nullptr;
  auto& promise = state.coroutine.promise();
  promise.wait = std::monostate{};
  state.running = true;
  state.coroutine.resume();
  state.running = false;
  std::exception_ptr failure = promise.failure;
  if (state.coroutine.done() || state.stopped) Finish(state);
  if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::Finish(RoutineState& state) {
  state.stopped = true;
  // A routine that stops itself is destroyed once it has suspended again.
  if (state.running || !state.coroutine) return;
  state.coroutine.destroy();
  state.coroutine = {};
}

void RoutineScheduler::Sweep() {
  if (passDepth_ > 0) return;
  std::size_t kept = 0;
  for (std::shared_ptr<RoutineState>& state : routines_) {
    if (!state->stopped || state->running) {
      if (&routines_[kept] != &state) routines_[kept] = std::move(state);
      ++kept;
      continue;
    }
    // Kept for a later start unless a resume further up still holds it.
    state->owner.Reset();
    if (state.use_count() == 1) spareStates_.push_back(std::move(state));
  }
  routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(kept), routines_.end());
}

}  // namespace engine
