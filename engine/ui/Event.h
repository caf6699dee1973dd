#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// A list of listeners added and removed at run time. Each listener may name the component it
// belongs to; once that component is destroyed the listener is dropped. Listeners added or
// removed while the event runs take effect from its next run.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener, Ref<Component> owner = {}) {
    entries_.push_back({std::move(listener), owner, !owner.IsEmpty()});
  }
  void RemoveAllListeners() { entries_.clear(); }
  std::size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry.owned && entry.owner.IsEmpty()) continue;
      entry.listener(args...);
    }
    std::erase_if(entries_,
                  [](const Entry& entry) { return entry.owned && entry.owner.IsEmpty(); });
  }

 private:
  struct Entry {
    Listener listener;
    Ref<Component> owner;
    bool owned;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
