/*
 * Moves the player's stored rank and shows the change in a popup. The short Show reads the rank,
 * draws a step and hands both ranks to the long one, which saves the new rank and starts the
 * routine that finds or makes the popup, resets it and shows it a frame later. A static reference
 * holds the one live instance, and a later duplicate destroys its own object.
 */
#include "game/template/Leaderboard.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace game {

engine::Ref<Leaderboard> Leaderboard::Instance;

void Leaderboard::OnCreate() {
  if (Instance && Instance.get() != this) {
    object().scene().Destroy(object());
    return;
  }
  Instance = engine::Ref<Leaderboard>(*this);
}

int Leaderboard::NextRank(int oldRank, int step) {
  long long next = static_cast<long long>(oldRank) - step;
  // From rank 5 a step of 2 gives 3; from rank 2 a step of 4 stops at 1. A negative step raises
  // the number, capped at the int maximum.
  if (next <= 1) return 1;
  return next > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                : static_cast<int>(next);
}

int Leaderboard::RandomStartRank() const {
  if (!data) return 1;
  return engine::GetRandom().Range(data->minInitialRankPosition, data->maxInitialRankPosition);
}

int Leaderboard::GetRank() const {
  // The default is drawn on every read, also when a rank is stored.
  return engine::GetStore().GetInt(PlayerRankKey, RandomStartRank());
}

void Leaderboard::Reset() {
  engine::GetStore().SetInt(PlayerRankKey, RandomStartRank());
  engine::GetStore().Save();
}

void Leaderboard::Show(Done onComplete) {
  if (!data) {
    engine::GetLog().Warning("The rank popup has no data; no rank is shown");
    return;
  }
  int oldRank = GetRank();
  int step = engine::GetRandom().Range(data->minRankDecrement, data->maxRankDecrement);
  Show(oldRank, NextRank(oldRank, step), std::move(onComplete));
}

void Leaderboard::Show(int oldRankPosition, int newRankPosition, Done onComplete) {
  // Saved before the popup is looked for, so the new rank holds even when none can be shown.
  engine::GetStore().SetInt(PlayerRankKey, newRankPosition);
  engine::GetStore().Save();
  StartRoutine(ShowRoutine(oldRankPosition, newRankPosition, std::move(onComplete)));
}

engine::Routine Leaderboard::ShowRoutine(int oldRank, int newRank, Done onComplete) {
  InitializeComponents();
  Popup* view = _popup.get();
  if (view == nullptr) {
    engine::GetLog().Warning("The scene has no rank popup and no template for one");
    co_return;
  }
  view->Reset();
  co_await engine::NextFrame{};
  // The popup is fetched again because it may have been destroyed during the wait; onComplete is
  // then not called.
  if (Popup* shown = _popup.get()) shown->Show(oldRank, newRank, std::move(onComplete));
}

void Leaderboard::Hide(Done onComplete) {
  if (Popup* view = _popup.get()) view->Hide(std::move(onComplete));
}

PlayerInfo Leaderboard::CreatePlayerInfo() {
  if (!data) return {};
  return data->CreatePlayerInfo();
}

void Leaderboard::InitializeComponents() {
  // The engine's event system serves every scene, so there is no dispatcher object to make.
  engine::Scene& scene = object().scene();
  Popup* found = scene.FindObjectOfType<Popup>(true);
  // The template is used only when the scene has no popup yet.
  if (found == nullptr && leaderBoardPopup) {
    found = leaderBoardPopup.Instantiate(scene).GetComponentInChildren<Popup>(true);
  }
  _popup = engine::Ref<Popup>(found);
}

}  // namespace game
