/*
 * Turns the typed digit into a sample level end: the text is checked first, then the running game
 * session, and then an object carrying the sample component is built into that session's scene.
 * Each refusal leaves its reason in `error_`, which the second row shows after the refresh.
 */
#include "game/devtools/LevelEndDebugPage.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/DebugPageRegistrar.h"
#include "engine/text/NumberText.h"
#include "game/core/Managers/GameManager.h"
#include "game/template/Example.h"

namespace game {
namespace {

const engine::DebugPageRegistrar<LevelEndDebugPage> registrar;

constexpr int kLoss = 3;

}  // namespace

void LevelEndDebugPage::SetupScreen(engine::DebugPageScreen& screen) {
  screen.AddInputRow(
      "Level end: 0 score, 1 ranks, 2 bonus, 3 loss", "0-3",
      [this, &screen](const std::string& text) {
        PlayLevelEnd(text);
        screen.RefreshAll();
      },
      [] { return std::string(); });
  screen.AddValueLabel("", [this] { return error(); }, true);
}

void LevelEndDebugPage::PlayLevelEnd(const std::string& choice) {
  std::optional<int> value = engine::ParseInt32(choice);
  if (!value || *value < 0 || *value > kLoss) {
    error_ = kChoiceError;
    return;
  }
  GameManager* session = GameManager::instance.get();
  if (session == nullptr) {
    error_ = "Open the game scene first";
    return;
  }
  // A session ends its level once, so a second choice is refused until the scene is loaded again.
  if (session->finished) {
    error_ = "This scene's level has ended; the next one starts after a reload";
    return;
  }
  error_.clear();
  engine::Scene& scene = session->object().scene();
  scene.Build([&scene, choice = *value] {
    auto& sample = scene.CreateObject("Example").AddComponent<Example>();
    sample.isWin = choice != kLoss;
    // The digit doubles as the panel's enum value, so 0 to 2 must match the order of ScorePanel; 3
    // is a loss and leaves `panel` at its default.
    if (sample.isWin) sample.panel = static_cast<ScorePanel>(choice);
  });
}

}  // namespace game
