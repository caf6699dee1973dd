/*
 * Plays the rank popup as a chain in which each step starts from the completion of the one before.
 * Show fills the rows and the separate player item, grows the body, then starts the counter and
 * the scroll together; the end of the scroll swaps the player item for the row beneath. Growing,
 * scrolling and shrinking all run through TwAnimation with the popup as owner, so starting one
 * stops the one before, and the stopped one's completion never runs.
 */
#include "game/template/Popup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "game/core/ShowObject.h"
#include "game/template/Leaderboard.h"
#include "game/template/TwAnimation.h"

namespace game {
namespace {

constexpr float kScrollStart = 0.5f;
// The player's row is at most the third when the rank rose, and third from the bottom when
// it fell.
constexpr int kTopSlots = 2;
constexpr int kBottomSlots = 3;

}  // namespace

// With a rise, rank 1 gives row 0, rank 2 row 1 and rank 3 or later row 2; with a fall among ten
// rows the result is row 7. Ranks must start at 1, as the result is used as an index.
int Popup::PlayerSlot(int oldRank, int newRank, int rowCount) {
  if (newRank <= oldRank) return std::min(engine::AddSaturating(newRank, -1), kTopSlots);
  return rowCount - kBottomSlots;
}

// For new rank 8 in slot 2, row 0 shows 6, row 2 shows 8 and row 4 shows 10.
int Popup::RowRank(int newRank, int slot, int row) {
  return engine::AddSaturating(engine::AddSaturating(newRank, -slot), row);
}

void Popup::Reset() {
  object().SetActive(true);
  if (engine::SceneObject* body = popup.get()) body->transform().SetLocalScale({0, 0, 0});
  if (engine::ScrollView* scroll = scrollView.get()) {
    scroll->SetHorizontalNormalizedPosition(kScrollStart);
  }
  SetScrollEnabled(false);
  if (engine::RectTransform* rect = contentRect.get()) rect->SetAnchoredPosition({0, 0});
}

void Popup::SetScrollEnabled(bool enabled) {
  if (engine::ScrollView* scroll = scrollView.get()) scroll->SetEnabled(enabled);
}

void Popup::Show(int oldRankPosition, int newRankPosition, Done onComplete) {
  // Three rows are the least for which both the rise slots 0 to 2 and the fall slot, size minus 3,
  // are valid indexes.
  if (!data || allLeaders.size() < static_cast<std::size_t>(kBottomSlots)) {
    engine::GetLog().Warning("The rank popup has no data or fewer than three rows; not shown");
    return;
  }
  // Must stay the same comparison as in PlayerSlot, or the scroll would run away from the chosen
  // row.
  bool isUp = newRankPosition <= oldRankPosition;
  PlayerInfo player{isUp ? data->rankUpSprite : data->rankDownSprite, data->playerName};
  engine::Color tint = isUp ? data->rankUpColor : data->rankDownColor;
  if (engine::Text* text = title.get()) text->SetText(data->popupTitle);
  int slot = PlayerSlot(oldRankPosition, newRankPosition, static_cast<int>(allLeaders.size()));
  // Before the target row is set up, since this writes every row, the player's too.
  FillRows(newRankPosition, slot);
  game::Show(playerItemContainer, true);
  if (Item* item = playerItem.get()) {
    item->Initialize(player, oldRankPosition);
    item->SetIconColor(tint);
  }
  if (Item* target = allLeaders[static_cast<std::size_t>(slot)].get()) {
    target->Initialize(player, newRankPosition);
    target->SetIconColor(tint);
    // Hidden until the scroll ends, so the player does not appear twice while the player item is
    // on screen.
    target->HideContent();
  }
  if (Counter* counter = playerRankCounter.get()) {
    counter->SetDuration(data->rankCounterAnimationDuration);
  }
  auto start = [self = engine::Ref<Popup>(*this), newRankPosition, isUp, slot, onComplete] {
    if (Popup* view = self.get()) view->StartCountAndScroll(newRankPosition, isUp, slot, onComplete);
  };
  engine::SceneObject* body = popup.get();
  if (data->popupAppearDuration > 0.0f) {
    // The first animated value comes on a later frame; until then the body would stand at its old
    // scale.
    if (body != nullptr) body->transform().SetLocalScale({0, 0, 0});
    SetScrollEnabled(false);
    ResizePopup({0, 0, 0}, {1, 1, 1}, data->popupAppearDuration, start);
  } else {
    if (body != nullptr) body->transform().SetLocalScale({1, 1, 1});
    start();
  }
}

void Popup::FillRows(int newRank, int slot) {
  Leaderboard* board = Leaderboard::Instance.get();
  for (std::size_t i = 0; i < allLeaders.size(); ++i) {
    Item* row = allLeaders[i].get();
    if (row == nullptr) continue;
    row->SetPlayerInfo(board != nullptr ? board->CreatePlayerInfo() : data->CreatePlayerInfo());
    row->SetRank(RowRank(newRank, slot, static_cast<int>(i)));
  }
}

void Popup::StartCountAndScroll(int newRank, bool isUp, int slot, Done onComplete) {
  SetScrollEnabled(true);
  if (Counter* counter = playerRankCounter.get()) counter->SetCount(newRank);
  ScrollRank(isUp, [self = engine::Ref<Popup>(*this), slot, onComplete] {
    Popup* view = self.get();
    if (view == nullptr) return;
    game::Show(view->playerItemContainer, false);
    if (Item* target = view->allLeaders[static_cast<std::size_t>(slot)].get()) target->ShowContent();
    if (onComplete) onComplete();
  });
}

void Popup::Hide(Done onComplete) {
  // For an inactive popup onComplete is not called either.
  if (!object().activeSelf()) return;
  auto close = [self = engine::Ref<Popup>(*this), onComplete] {
    if (Popup* view = self.get()) view->object().SetActive(false);
    if (onComplete) onComplete();
  };
  float duration = data ? data->popupDisappearDuration : 0.0f;
  engine::SceneObject* body = popup.get();
  if (duration > 0.0f && body != nullptr) {
    // From the current scale, so a popup hidden while still growing shrinks from where it is. This
    // also ends a running growth or scroll, and Show's onComplete is then never called.
    ResizePopup(body->transform().localScale(), {0, 0, 0}, duration, close);
  } else {
    close();
  }
}

void Popup::ScrollRank(bool isUp, Done onComplete) {
  // Lasts as long as the counter's duration, so both end together. With no data the duration is 0,
  // and the completion still comes a frame later.
  TwAnimation::Value(
      *this, kScrollStart, isUp ? 1.0f : 0.0f,
      [scroll = scrollView](float value) {
        if (engine::ScrollView* view = scroll.get()) view->SetVerticalNormalizedPosition(value);
      },
      data ? data->rankCounterAnimationDuration : 0.0f, 0.0f, std::move(onComplete));
}

void Popup::ResizePopup(engine::Vec3 from, engine::Vec3 to, float duration, Done onComplete) {
  TwAnimation::Value(
      *this, 0.0f, 1.0f,
      [body = popup, from, to](float t) {
        engine::SceneObject* target = body.get();
        if (target == nullptr) return;
        t = std::clamp(t, 0.0f, 1.0f);
        target->transform().SetLocalScale(from + (to - from) * t);
      },
      duration, 0.0f, std::move(onComplete));
}

}  // namespace game
