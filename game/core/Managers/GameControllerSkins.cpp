// The controller's skin operations: the stored states, the next skin to unlock, the chosen
// character and blade skins, and the one-time seeding of the states.

#include <fmt/format.h>
#include <iterator>

#include "engine/Engine.h"
#include "game/UI/SkinState.h"
#include "game/core/Managers/GameController.h"
#include "game/floor/Fabric.h"
#include "game/floor/Spinner.h"
#include "game/floor/SpinnerPlace.h"

namespace game {
namespace {

// Keeps skin states and choices in the store, with the chosen ids mirrored in controller fields.
// Choosing takes two calls: a Prefs setter writes the id, then the matching Set call loads it and
// applies it to the spinners or the line. Stored ids are loaded unchecked, so the Shown getters
// replace one outside 0 to count - 1 with 0.
int ShownId(int id, int count) {
  return id >= 0 && id < count ? id : 0;
}

}  // namespace

void GameController::SeedSkinStates() {
  engine::Store& store = engine::GetStore();
  if (store.GetInt("SkinStateSetted", 0) != 0) return;
  // A new player owns the first skin of each kind, and the next two are offered.
  constexpr SkinState kSeed[] = {SkinState::Owned, SkinState::Buyable, SkinState::Buyable};
  for (int id = 0; id < std::ssize(kSeed); ++id) {
    store.SetInt(CharSkinStateKey(id), static_cast<int>(kSeed[id]));
  }
  for (int id = 0; id < std::ssize(kSeed); ++id) {
    store.SetInt(BladeSkinStateKey(id), static_cast<int>(kSeed[id]));
  }
  // Written after all six states, so a run that stops earlier seeds them again on the next call.
  store.SetInt("SkinStateSetted", 1);
}

// Finds the lowest locked id, or leaves -1 when none is locked. Right after seeding, ids 0 to 2
// are owned or buyable, so the search cannot stop before id 3.
void GameController::SetNextSpinnerCharSkinToUnlock() {
  const engine::Store& store = engine::GetStore();
  spinCharSkinIDNextToUnlock = -1;
  for (int id = 0; id < kCharSkinCount; ++id) {
    if (store.GetInt(CharSkinStateKey(id), 0) == static_cast<int>(SkinState::Locked)) {
      spinCharSkinIDNextToUnlock = id;
      return;
    }
  }
}

// Works on the id found by the last search, then searches again. If that id was 3, skin 3 becomes
// buyable and the field moves to the next locked id. At -1 nothing is written.
void GameController::SetNextSpinnerCharSkinToBuyable() {
  if (spinCharSkinIDNextToUnlock != -1) {
    engine::GetStore().SetInt(CharSkinStateKey(spinCharSkinIDNextToUnlock),
                              static_cast<int>(SkinState::Buyable));
  }
  SetNextSpinnerCharSkinToUnlock();
}

void GameController::SetSpinnerCharSkin() {
  spinCharSkinID = engine::GetStore().GetInt("SpinCharSkinID", 0);
  for (const auto& place : spinnerPlaces) {
    SpinnerPlace* slot = place.get();
    if (slot == nullptr || !slot->IsFilled()) continue;
    if (Spinner* spinner = slot->GetSpinner()) spinner->SetSkinChar();
  }
}

void GameController::SetBladeSkin() {
  bladeSkinID = engine::GetStore().GetInt("BladeSkinID", 0);
  if (Fabric* line = fabric.get()) line->SetBladeSkin(bladeSkinID);
}

// Changes only the store: spinners keep their look until SetSpinnerCharSkin runs.
void GameController::SetSpinnnerCharSkinPrefs(int id) {
  engine::GetStore().SetInt("SpinCharSkinID", id);
}

void GameController::SetBladeSkinPrefs(int id) {
  engine::GetStore().SetInt("BladeSkinID", id);
}

std::string GameController::CharSkinStateKey(int id) {
  return fmt::format("CharSkinState_{}", id);
}

std::string GameController::BladeSkinStateKey(int id) {
  return fmt::format("BladeSkinState_{}", id);
}

int GameController::ShownSpinCharSkinID() const {
  return ShownId(spinCharSkinID, kCharSkinCount);
}

int GameController::ShownBladeSkinID() const {
  return ShownId(bladeSkinID, kBladeSkinCount);
}

}  // namespace game
