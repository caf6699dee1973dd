/*
 * Numbers component types 0, 1, 2 and so on in order of first request, so that they index tables
 * directly.
 */
#include "engine/scene/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

int ComponentCast::TypeNumber(const std::type_info& type) {
  static std::unordered_map<std::type_index, int> numbers;
  auto [entry, added] = numbers.try_emplace(type, static_cast<int>(numbers.size()));
  return entry->second;
}

}  // namespace engine
