#include "content/scenes/RewardsArea.h"

#include <string>

#include "content/scenes/ChallengePopup.h"
#include "content/scenes/DailyRewardPanel.h"
#include "content/scenes/OfflineIncomePopup.h"
#include "content/scenes/Widgets.h"
#include "game/UI/OfflineIncome.h"
#include "game/floor/Fabric.h"

namespace content {
namespace {

constexpr const char* kMainCanvasTag = "MainCanvas";
// Above the interface (0) and the menus (1): a popup covers an open panel and the menu bar.
constexpr int kPopupsSortOrder = 2;

engine::SceneObject& BuildPopupCanvas(engine::Scene& scene) {
  // The interface canvas carried the tag while the line laid out its buttons on it; from here
  // on popups are spawned on their own canvas.
  for (engine::SceneObject* tagged : scene.FindAllByTag(kMainCanvasTag)) tagged->SetTag("");
  engine::SceneObject& canvas = MakeCanvas(scene, "Popups", kPopupsSortOrder);
  canvas.SetTag(kMainCanvasTag);
  return canvas;
}

}  // namespace

void BuildRewardsArea(engine::Scene& scene, game::GameController& controller) {
  engine::SceneObject& canvas = BuildPopupCanvas(scene);
  auto& offline = scene.CreateObject("OfflineIncome").AddComponent<game::OfflineIncome>();
  offline.offlineIncomeItem = OfflineIncomePopupTemplate();
  offline.dailyReward = &BuildDailyRewardPanel(canvas);
  if (game::Fabric* line = controller.fabric.get()) {
    line->achievementPrefab = ChallengePopupTemplate();
  }
}

}  // namespace content
