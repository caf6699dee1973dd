/*
 * Copies a string table entry into the text component beside it, polling each frame for a changed
 * selection or a finished start instead of subscribing to either.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/Engine.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetEntry(std::string table, std::string key) {
  table_ = std::move(table);
  key_ = std::move(key);
  Refresh();
}

void LocalizedText::Refresh() {
  const Localization& localization = GetLocalization();
  // Recorded before the empty key check, so a component without a key does not refresh again every
  // frame.
  shownVersion_ = localization.selectionVersion();
  shownInitialized_ = localization.IsInitialized();
  if (key_.empty()) return;
  if (Text* text = object().GetComponent<Text>()) {
    text->SetText(localization.GetString(table_, key_));
  } else if (TextLabel* label = object().GetComponent<TextLabel>()) {
    label->SetText(localization.GetString(table_, key_));
  }
}

void LocalizedText::OnEnable() {
  Refresh();
}

void LocalizedText::OnFrame() {
  // Comparing two remembered values keeps the string lookup out of unchanged frames.
  const Localization& localization = GetLocalization();
  if (localization.selectionVersion() != shownVersion_ ||
      localization.IsInitialized() != shownInitialized_) {
    Refresh();
  }
}

}  // namespace engine
