#include "content/scenes/RewardsArea.h"

#include "content/scenes/ChallengePopup.h"
#include "content/scenes/ChallengesPanel.h"
#include "content/scenes/DailyRewardPanel.h"
#include "content/scenes/OfflineIncomePopup.h"
#include "content/scenes/ShopPanel.h"
#include "game/UI/OfflineIncome.h"
#include "game/floor/Fabric.h"

namespace content {

void BuildRewardsArea(engine::Scene& scene, engine::SceneObject& canvas,
                      game::GameController& controller) {
  auto& offline = scene.CreateObject("OfflineIncome").AddComponent<game::OfflineIncome>();
  offline.offlineIncomeItem = OfflineIncomePopupTemplate();
  BuildChallengesPanel(canvas);
  BuildShopPanel(canvas);
  offline.dailyReward = &BuildDailyRewardPanel(canvas);
  if (game::Fabric* line = controller.fabric.get()) {
    line->achievementPrefab = ChallengePopupTemplate();
  }
}

}  // namespace content
