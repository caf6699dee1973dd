#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// What a tween runs once at its end: any callable. One that is small (the handles and figures a
// completion usually captures) is kept in place, so that setting it makes no heap allocation;
// a larger one is kept on the heap.
class Completion {
 public:
  Completion() = default;
  // Implicit, so that a lambda is taken where a completion is.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Completion>>>
  Completion(F&& callable) {
    using Callable = std::decay_t<F>;
    if constexpr (kFitsInPlace<Callable>) {
      new (buffer_) Callable(std::forward<F>(callable));
      ops_ = &kInPlace<Callable>;
    } else {
      new (buffer_) Callable*(new Callable(std::forward<F>(callable)));
      ops_ = &kOnHeap<Callable>;
    }
  }
  Completion(Completion&& other) noexcept { TakeFrom(other); }
  Completion& operator=(Completion&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Completion(const Completion&) = delete;
  Completion& operator=(const Completion&) = delete;
  ~Completion() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  void operator()() { ops_->call(buffer_); }
  void Reset() {
    if (ops_ == nullptr) return;
    ops_->destroy(buffer_);
    ops_ = nullptr;
  }

 private:
  static constexpr std::size_t kPlaceBytes = 48;

  struct Ops {
    void (*call)(void* place);
    // Moves the callable from one place to another, leaving the first empty.
    void (*move)(void* from, void* to);
    void (*destroy)(void* place);
  };

  template <class Callable>
  static constexpr bool kFitsInPlace = sizeof(Callable) <= kPlaceBytes &&
                                       alignof(Callable) <= alignof(std::max_align_t) &&
                                       std::is_nothrow_move_constructible_v<Callable>;

  template <class Callable>
  static constexpr Ops kInPlace{
      [](void* place) { (*std::launder(static_cast<Callable*>(place)))(); },
      [](void* from, void* to) {
        Callable* moved = std::launder(static_cast<Callable*>(from));
        new (to) Callable(std::move(*moved));
        moved->~Callable();
      },
      [](void* place) { std::launder(static_cast<Callable*>(place))->~Callable(); }};

  template <class Callable>
  static constexpr Ops kOnHeap{
      [](void* place) { (**std::launder(static_cast<Callable**>(place)))(); },
      [](void* from, void* to) { new (to) Callable*(*std::launder(static_cast<Callable**>(from))); },
      [](void* place) { delete *std::launder(static_cast<Callable**>(place)); }};

  void TakeFrom(Completion& other) noexcept {
    if (other.ops_ == nullptr) return;
    other.ops_->move(other.buffer_, buffer_);
    ops_ = std::exchange(other.ops_, nullptr);
  }

  alignas(std::max_align_t) unsigned char buffer_[kPlaceBytes];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
