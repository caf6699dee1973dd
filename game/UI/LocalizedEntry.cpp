/*
 * Caches a looked-up text beside the language version it was read under, so a version mismatch
 * triggers the next lookup.
 */
#include "game/UI/LocalizedEntry.h"

#include "engine/Engine.h"

namespace game {

const std::string& LocalizedEntry::Get() {
  const engine::Localization& localization = engine::GetLocalization();
  if (version_ != localization.selectionVersion()) {
    version_ = localization.selectionVersion();
    text_ = localization.GetString("Table", key_);
  }
  return text_;
}

}  // namespace game
