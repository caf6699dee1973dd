#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

struct ServicesInitResult {
  bool success = true;
};

// The publisher services' start-up. A subscriber is told once that it has finished, also when
// it had finished before the subscription; the call comes on a later frame, never inside
// Subscribe itself.
class ServicesStartup {
 public:
  using Callback = std::function<void(const ServicesInitResult&)>;

  // Start-up finishes on the first pump at or after `framesToFinish` pumps.
  explicit ServicesStartup(int framesToFinish = 1, ServicesInitResult result = {})
      : framesLeft_(framesToFinish), result_(result) {}
  virtual ~ServicesStartup() = default;

  void Subscribe(Callback callback, Ref<Component> owner);
  bool IsFinished() const { return finished_; }
  // Called by the engine once at the start of every frame.
  void Pump();

 private:
  struct Subscriber {
    Callback callback;
    Ref<Component> owner;
  };

  int framesLeft_;
  ServicesInitResult result_;
  bool finished_ = false;
  std::vector<Subscriber> subscribers_;
};

}  // namespace engine
