#pragma once

#include <string>

#include "engine/services/DebugPage.h"
#include "engine/services/DebugPageScreen.h"

namespace game {

// A "Level Template" page of the debug screen that plays the sample level end in the running
// game scene, so the win, fail and bonus panels and the rank popup can be seen. Its labels are
// a developer's, in English.
class LevelEndDebugPage : public engine::DebugPage {
 public:
  static constexpr const char* kChoiceError = "Type 0, 1, 2 or 3";

  std::string GetTitle() const override { return "Level Template"; }
  int GetOrderIndex() const override { return 1; }
  void SetupScreen(engine::DebugPageScreen& screen) override;

  // 0 a win with the score, 1 a win with the ranks, 2 a win with the bonus, 3 a loss: adds
  // the sample component to the game scene, which ends its level on its first frame.
  void PlayLevelEnd(const std::string& choice);
  std::string error() const { return error_; }

 private:
  std::string error_;
};

}  // namespace game
