/*
 * Handles the parts of UIManager that belong to a level: its header, its end panels and the coin
 * that flies on a grant. InitGamePanel chooses the header and fills in the level number, and the
 * win and fail methods hide that header before showing their panel. Missing scene pieces are
 * logged as warnings.
 */
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UIManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/ShowObject.h"
#include "game/template/LevelManager.h"
#include "game/template/WinPanel.h"

namespace game {
namespace {

void HideHeader(const engine::Ref<LevelPanel>& panel) {
  if (LevelPanel* header = panel.get()) header->object().SetActive(false);
}

}  // namespace

void UIManager::ConnectCurrencyEffect() {
  GameManager* session = GameManager::instance.get();
  if (session == nullptr) return;
  // The session may call this after the manager is gone, so it captures a Ref rather than a bare
  // pointer and then does nothing.
  session->currencyCollectedEffect = [self = engine::Ref<UIManager>(*this)](engine::Vec3 at) {
    if (UIManager* manager = self.get()) manager->CurrencyCollectedEffect(at);
  };
}

void UIManager::InitGamePanel() {
  // Must come first, because it sets the activeLevelPanel read below.
  SetActiveGamePanel();
  LevelPanel* header = activeLevelPanel.get();
  if (header == nullptr) {
    engine::GetLog().Warning("The scene has no level header of the chosen look; none is shown");
    return;
  }
  LevelManager* levels = LevelManager::instance.get();
  if (levels == nullptr) {
    engine::GetLog().Warning("The scene has no level manager; the level header is left empty");
    return;
  }
  header->SetPanel(levels->levelID);
}

void UIManager::SetActiveGamePanel() {
  for (const GamePanelPair& pair : gamePanelPairs) {
    LevelPanel* panel = pair.levelPanel.get();
    if (panel == nullptr) continue;
    // Each header is hidden before its type is compared, so headers of other looks stay hidden. If
    // two pairs match, both are shown and activeLevelPanel ends as the later one; if none does, it
    // keeps its earlier value.
    panel->object().SetActive(false);
    if (pair.type != gamePanelType) continue;
    activeLevelPanel = pair.levelPanel;
    panel->object().SetActive(true);
  }
}

void UIManager::SetWinPanel(int totalCurrencyCollected, ScorePanel panel) {
  HideHeader(activeLevelPanel);
  Show(winPanel, true);
  WinPanel* win = winPanel ? winPanel->GetComponent<WinPanel>() : nullptr;
  if (win == nullptr) {
    engine::GetLog().Warning("The scene has no win panel; the level ends without one");
    return;
  }
  // Both values are handed over before the animation starts.
  win->activeScorePanel = panel;
  win->totalCurrencyCollected = totalCurrencyCollected;
  win->StartWinPanelAnimation();
}

void UIManager::SetFailPanel() {
  HideHeader(activeLevelPanel);
  if (!failPanel) engine::GetLog().Warning("The scene has no fail panel; the level ends without one");
  Show(failPanel, true);
}

void UIManager::CurrencyCollectedEffect(engine::Vec3 position) {
  engine::SceneObject* parent = inGameUIPanel.get();
  engine::Camera* camera = engine::Camera::Main();
  // Everything needed is checked before the coin is created, so a skipped effect leaves no coin
  // behind.
  if (!currencyUIEffectPrefab || parent == nullptr || camera == nullptr) {
    engine::GetLog().Warning("The coin-fly effect has no template, parent or camera; skipped");
    return;
  }
  engine::SceneObject& coin = currencyUIEffectPrefab.Instantiate(object().scene(), parent);
  engine::Vec3 screen = camera->WorldToScreenPoint(position);
  // The world point is turned into screen coordinates and its depth dropped; a coin without a
  // RectTransform is not moved.
  if (auto* rect = coin.GetComponent<engine::RectTransform>()) {
    rect->SetScreenPosition({screen.x, screen.y});
  }
}

}  // namespace game
