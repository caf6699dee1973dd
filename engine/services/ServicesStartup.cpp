/*
 * Counts frames down, then gives each waiting subscriber the stored result, unless its owner tests
 * false.
 */
#include "engine/services/ServicesStartup.h"

#include "engine/scene/Component.h"

namespace engine {

void ServicesStartup::Subscribe(Callback callback, Ref<Component> owner) {
  subscribers_.push_back({std::move(callback), std::move(owner)});
}

void ServicesStartup::Pump() {
  if (!finished_ && --framesLeft_ <= 0) finished_ = true;
  if (!finished_ || subscribers_.empty()) return;
  std::vector<Subscriber> due;
  // Emptied before the calls, so a callback that subscribes again waits for the next Pump.
  due.swap(subscribers_);
  for (const auto& subscriber : due) {
    if (subscriber.owner) subscriber.callback(result_);
  }
}

}  // namespace engine
