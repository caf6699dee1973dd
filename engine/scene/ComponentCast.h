#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// Component look-up by type without a dynamic_cast on every call. Each component's own type
// gets a small number when it joins an object; whether that type is a T is worked out once per
// pair and kept in a table per T.
class ComponentCast {
 public:
  // The number of a component type; the first call for a type assigns it.
  static int TypeNumber(const std::type_info& type);

  // The component as a T, or null; defined in Component.h.
  template <class T>
  static T* As(Component* component);
  template <class T>
  static const T* As(const Component* component) {
    return As<T>(const_cast<Component*>(component));
  }

 private:
  enum class Answer : std::int8_t { Unknown, No, Yes };
  template <class T>
  static inline std::vector<Answer> answers_;
};

}  // namespace engine
