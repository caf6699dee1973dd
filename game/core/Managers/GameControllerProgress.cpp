// The controller's candy progression: the candy level with its hints, the progress panel towards
// the next candy or the next factory, and the combined upgrade.

#include <fmt/format.h>
#include <algorithm>

#include "engine/Engine.h"
#include "game/core/Managers/AmountManager.h"
#include "game/core/Managers/CombineUpgradePlan.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Fabric.h"

namespace game {
namespace {

constexpr int kLastCandyLevel = 3;
// The factory arrow points new players at the next factory while they have few.
constexpr int kFactoryArrowUpToMap = 5;

}  // namespace

std::string GameController::NextCandyUnlockKey() const {
  return StrWithMapID(StrWithMap("Candy_Unlock"), candyLevel + 1);
}

void GameController::SetCandyLevel(int candyLevel_) {
  if (candyLevel_ == 2 && mapID == 1) {
    engine::Store& store = engine::GetStore();
    if (store.GetInt("UpgradeTut", 0) == 0) {
      Show(upgradeArrow, true);
      store.SetInt("UpgradeTut", 1);
    }
    candyLevel = 2;
  } else {
    candyLevel = candyLevel_;
    if (candyLevel_ >= kLastCandyLevel && maxMapID >= kMapCount) {
      Show(candyProgressBar, false);
      return;
    }
  }
  if (engine::Text* price = candyNeedText.get()) {
    price->SetText(
        CurrencyManager::CountToStr(AmountManager::StoredOrDefaultAmount(NextCandyUnlockKey())));
  }
}

// Progress panel.

void GameController::UpdateProgressPanel() {
  ProgressGoal goal{candyLevel > 2 || baseConfig.combineUpgrade, candyLevel, maxMapID,
                    engine::GetLocalization().selectionVersion()};
  if (progressGoal_ != goal) SetProgressGoal(goal);
  double balance = Balance();
  if (goal.nextFactory) {
    ShowNextFactory(balance);
  } else {
    ShowNextCandy(balance);
  }
}

void GameController::SetProgressGoal(const ProgressGoal& goal) {
  progressGoal_ = goal;
  const engine::Localization& texts = engine::GetLocalization();
  if (engine::Text* heading = nextCandyText.get()) {
    heading->SetText(
        texts.GetString("Table", goal.nextFactory ? "UI.NextFactory" : "UI.NextCandy"));
  }
  if (!goal.nextFactory) {
    // The price label keeps what SetCandyLevel wrote.
    progressPrice_ = AmountManager::StoredOrDefaultAmount(NextCandyUnlockKey());
    return;
  }
  engine::Text* priceText = candyNeedText.get();
  if (maxMapID >= kMapCount) {
    // Every factory is open: no price to show under the next-factory heading.
    if (priceText != nullptr) priceText->SetText("");
    return;
  }
  progressPrice_ = MapUnlockPrice(maxMapID + 1);
  if (priceText != nullptr) priceText->SetText(CurrencyManager::CountToStr(progressPrice_));
}

void GameController::ShowNextFactory(double balance) {
  Show(changeCandyButton, false);
  Show(candyArrow, false);
  if (maxMapID >= kMapCount) return;
  if (progressPrice_ < balance) {
    Show(changeMapButton, true);
    if (maxMapID <= kFactoryArrowUpToMap) Show(factoryArrow, true);
    return;
  }
  SetProgressSlider(balance);
  Show(changeMapButton, false);
  Show(factoryArrow, false);
}

void GameController::ShowNextCandy(double balance) {
  if (!(progressPrice_ < balance)) {
    SetProgressSlider(balance);
    Show(changeCandyButton, false);
    Show(candyArrow, false);
    return;
  }
  Show(changeCandyButton, true);
  Show(candyArrow, true);
  if (mapID == 1 && candyLevel == 1 && !showCandiesBlack) {
    Show(candiesButton, true);
    Show(blackCandies, true);
    engine::GetStore().SetInt("ShowCandiesBlack", 1);
    showCandiesBlack = true;
  }
  engine::SceneObject* upgrades = upgradesButton.get();
  if (firstStart == 1 && upgrades != nullptr && !upgrades->activeSelf()) Show(upgrades, true);
}

void GameController::SetProgressSlider(double balance) {
  engine::Slider* slider_ = candyNeedSlider.get();
  if (slider_ == nullptr) return;
  // A price of 0 or less is reached already.
  slider_->SetValue(progressPrice_ > 0.0 ? static_cast<float>(balance / progressPrice_) : 1.0f);
}

// Combined upgrade.

// The slots as saved: the plan is priced at the controller's first frame, before the line has
// rebuilt its slots, and every slot purchase stores its keys at once.
CombineUpgradePlan::Slots GameController::CandySlots() const {
  const engine::Store& store = engine::GetStore();
  auto level = [&](const std::string& key) {
    return std::clamp(store.GetInt(key, 1), 1, kLastCandyLevel);
  };
  CombineUpgradePlan::Slots slots;
  slots.candyLevel = level(StrWithMap("CandyLevel"));
  slots.count =
      std::clamp(store.GetInt(StrWithMap("CandyCount"), 1), 1, CombineUpgradePlan::kMaxSlots);
  for (int i = 0; i < slots.count; ++i)
    slots.types[i] = level(StrWithMapID(StrWithMap("Candy_Type"), i));
  return slots;
}

void GameController::SetCombineUpgradeAmount() {
  combineUpgradeAmount = CombineUpgradePlan::Plan(combineUpgradeState, CandySlots(), mapID).price;
}

void GameController::CombineUpgradeClick() {
  if (combineUpgradeState >= CombineUpgradePlan::kStepCount) return;
  engine::GetLog().Info(fmt::format("Combined upgrade step {}", combineUpgradeState));
  Fabric* line = fabric.get();
  CombineUpgradePlan::Step step =
      CombineUpgradePlan::Plan(combineUpgradeState, CandySlots(), mapID);
  // The step pays only the calls that run, and only when the balance covers them all.
  if (line == nullptr || step.price > Balance()) return;
  for (int i = 0; i < step.callCount; ++i) RunCombineCall(*line, step.calls[i]);
  ++combineUpgradeState;
  engine::GetStore().SetInt(StrWithMap("CombineUpgradeState"), combineUpgradeState);
  SetCombineUpgradeAmount();
}

void GameController::RunCombineCall(Fabric& line, const CombineUpgradePlan::Call& call) {
  switch (call.operation) {
    case CombineUpgradePlan::Operation::IncreaseCandyLevel:
      line.IncreaseCandyLevel();
      break;
    case CombineUpgradePlan::Operation::AddCandy:
      line.AddCandy();
      break;
    case CombineUpgradePlan::Operation::UpgradeCandy:
      line.UpgradeCandy(call.slot);
      break;
    case CombineUpgradePlan::Operation::None:
      break;
  }
}

}  // namespace game
