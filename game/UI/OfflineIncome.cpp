#include "game/UI/OfflineIncome.h"

#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

constexpr double kMissingMapIncome = 0.01;

}  // namespace

double OfflineIncome::GetBestMapIncome() {
  const int opened = ReadStoredMaps().maxMapID;
  double best = 0.0;
  for (int id = 1; id <= opened; ++id) {
    double income = GameController::ReadStoredDouble(
        GameController::StrWithMapID("IncomeValue", id), kMissingMapIncome);
    // The save is outside input: a negative income reads as a missing one.
    if (income < 0.0) income = kMissingMapIncome;
    if (income > best) best = income;
  }
  return best;
}

}  // namespace game
