#pragma once

#include <string_view>

namespace game {

// The four upgrades of every map. The value names are part of the stored keys.
enum class UpgradeType { AddSpinner = 0, MergeSpinner = 1, AddCapacity = 2, Income = 3 };

// "AddSpinner", "MergeSpinner", "AddCapacity" or "Income".
constexpr std::string_view UpgradeTypeName(UpgradeType type) {
  switch (type) {
    case UpgradeType::AddSpinner:
      return "AddSpinner";
    case UpgradeType::MergeSpinner:
      return "MergeSpinner";
    case UpgradeType::AddCapacity:
      return "AddCapacity";
    case UpgradeType::Income:
      return "Income";
  }
  return "AddSpinner";
}

}  // namespace game
