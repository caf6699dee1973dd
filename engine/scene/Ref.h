#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or a component. It reads empty once the object has been
// destroyed (at the end of the frame in which Destroy was asked for, or after its delay), so
// a holder tests it once, at the top, before use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target != nullptr) {
      weak_ = std::static_pointer_cast<T>(target->shared_from_this());
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : weak_(other.Weak()) {}

  T* get() const { return weak_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !weak_.expired(); }
  bool IsEmpty() const { return weak_.expired(); }
  void Reset() { weak_.reset(); }

  const std::weak_ptr<T>& Weak() const { return weak_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> weak_;
};

}  // namespace engine
