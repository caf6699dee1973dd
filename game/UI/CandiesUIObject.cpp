/*
 * Switches a candy row's view; the index is checked before anything is hidden, so a bad one cannot
 * leave the row blank.
 */
#include "game/UI/CandiesUIObject.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/core/ShowObject.h"

namespace game {

void CandiesUIObject::SetState(int state) {
  if (state < 0 || state >= static_cast<int>(states.size())) {
    engine::GetLog().WarningOnce(
        "CandiesUIObject.states",
        fmt::format("A candy row has no view {} of {}; it keeps its view", state, states.size()));
    return;
  }
  for (const auto& view : states) Show(view, false);
  Show(states[static_cast<std::size_t>(state)], true);
}

}  // namespace game
