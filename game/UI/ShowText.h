#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// Sets a label's text when it differs, so that a view redrawn every frame copies nothing while
// its text stands.
inline void ShowText(const engine::Ref<engine::Text>& label, std::string_view text) {
  engine::Text* shown = label.get();
  if (shown != nullptr && shown->text() != text) shown->SetText(std::string(text));
}

}  // namespace game
