#include "game/template/LevelPanelBoxes.h"

namespace game {
namespace {

constexpr int kRowLength = 5;

}  // namespace

int LevelPanelBoxes::FirstLevelOfRow(int level) {
  // In 64 bits, so the levels at the int limits do not overflow.
  long long l = level;
  return static_cast<int>(l - ((l - 1) % kRowLength));
}

void LevelPanelBoxes::SetPanel(int _levelID) {
  levelID = _levelID;
  long long first = FirstLevelOfRow(_levelID);
  for (std::size_t k = 0; k < levelBoxes.size(); ++k) {
    LevelBox* box = levelBoxes[k].get();
    if (box == nullptr) continue;
    long long n = first + static_cast<long long>(k);
    box->SetLevelText(static_cast<int>(n));
    // In this order: a multiple of five ends as Reward and keeps the active highlight.
    if (n == _levelID) box->SetType(LevelBoxType::Active);
    if (n < _levelID) box->SetType(LevelBoxType::Completed);
    if (n % kRowLength == 0) box->SetType(LevelBoxType::Reward);
  }
}

}  // namespace game
