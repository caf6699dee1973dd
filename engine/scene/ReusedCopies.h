#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

// Copies of the lists that a walk over the scene goes through while the calls it makes may
// change them (a creation call that adds a child, a destroy call that removes one). One copy
// per depth of the walk, kept between walks: once a walk has been that deep and its lists that
// long, copying makes no heap allocation.
template <class T>
class ReusedCopies {
 public:
  // A copy of `list` for as long as the lease lives; ended, it lets go of its elements.
  class Lease {
   public:
    Lease(ReusedCopies& copies, const std::vector<T>& list)
        : copies_(copies), copy_(copies.Take()) {
      copy_.assign(list.begin(), list.end());
    }
    ~Lease() {
      copy_.clear();
      --copies_.depth_;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    const std::vector<T>& list() const { return copy_; }

   private:
    ReusedCopies& copies_;
    std::vector<T>& copy_;
  };

 private:
  std::vector<T>& Take() {
    // A deque keeps the copies of outer depths where they are as it grows.
    if (depth_ == copies_.size()) copies_.emplace_back();
    return copies_[depth_++];
  }

  std::deque<std::vector<T>> copies_;
  std::size_t depth_ = 0;
};

}  // namespace engine
