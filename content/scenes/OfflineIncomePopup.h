#pragma once

#include "engine/scene/Template.h"

namespace content {

// The offline-income popup, instanced under the main canvas when the player comes back.
// Script names: "OfflineIncomePopup", its buttons "OfflineIncomeCollect" and
// "OfflineIncomeVideo".
engine::Template OfflineIncomePopupTemplate();

}  // namespace content
