/*
 * Presents a vector of base pointers as a list of T without copying it: the view keeps the
 * vector's address and casts each element as it is read. The casts are unchecked, so the vector
 * must hold only T, and it must outlive the view.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

// A read-only view of a list of components that are all of type T.
template <class T>
class ComponentList {
 public:
  class Iterator {
   public:
    explicit Iterator(Component* const* at) : at_(at) {}
    T* operator*() const { return static_cast<T*>(*at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    Component* const* at_;
  };

  explicit ComponentList(const std::vector<Component*>& items) : items_(&items) {}
  Iterator begin() const { return Iterator(items_->data()); }
  Iterator end() const { return Iterator(items_->data() + items_->size()); }
  std::size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  T* operator[](std::size_t i) const { return static_cast<T*>((*items_)[i]); }

 private:
  const std::vector<Component*>* items_;
};

}  // namespace engine
