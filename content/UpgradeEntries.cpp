#include "content/UpgradeEntries.h"

namespace content {
namespace {

using game::UpgradeType;

// A fresh start holds only the first-start gift of 0.65 (the float widened), and the line
// stands still until the first spinner is bought: that spinner must cost no more, and leaves a
// little over.
constexpr double kFirstAddSpinnerPrice = 0.5;
// A merge needs a second spinner first; it comes within reach after about one box (ten parts
// of about 0.1 each).
constexpr double kFirstMergeSpinnerPrice = 1.0;
// Capacity and income are the slower levers, a box and a half and two boxes away.
constexpr double kFirstAddCapacityPrice = 1.5;
constexpr double kFirstIncomePrice = 2.0;

}  // namespace

std::vector<game::UpgradeDetail> UpgradeEntries() {
  return {
      {UpgradeType::AddSpinner, 0, "Add Spinner", kFirstAddSpinnerPrice, 0.0},
      {UpgradeType::MergeSpinner, 0, "Merge", kFirstMergeSpinnerPrice, 0.0},
      {UpgradeType::AddCapacity, 0, "Capacity", kFirstAddCapacityPrice, 0.0},
      {UpgradeType::Income, 0, "Income", kFirstIncomePrice, 0.0},
  };
}

}  // namespace content
