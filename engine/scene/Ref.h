#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object or a component. It reads empty once the object has been
// destroyed (at the end of the frame in which Destroy was asked for, or after its delay), so
// a holder tests it once, at the top, before use.
//
// It keeps the target's address beside the weak link, so that a read costs a look at whether
// the target is still there, not the taking and giving back of a shared owner that locking
// the link would (the game reads its handles all through every frame, on one thread).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target != nullptr) {
      weak_ = std::static_pointer_cast<T>(target->shared_from_this());
      raw_ = target;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : weak_(other.Weak()), raw_(other.get()) {}

  T* get() const { return weak_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !weak_.expired(); }
  bool IsEmpty() const { return weak_.expired(); }
  void Reset() {
    weak_.reset();
    raw_ = nullptr;
  }

  const std::weak_ptr<T>& Weak() const { return weak_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> weak_;
  T* raw_ = nullptr;
};

}  // namespace engine
