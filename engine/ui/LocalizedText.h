#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Keeps the text (an interface Text, else a world TextLabel) on its own object set to one entry of a string table, in the selected locale:
// when it is shown and whenever the selection changes or the localization finishes starting.
class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  LocalizedText(std::string table, std::string key)
      : table_(std::move(table)), key_(std::move(key)) {}

  const std::string& table() const { return table_; }
  const std::string& key() const { return key_; }
  // Looks the new entry up at once.
  void SetEntry(std::string table, std::string key);
  void Refresh();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  std::string table_ = "Table";
  std::string key_;
  int shownVersion_ = -1;
  bool shownInitialized_ = false;
};

}  // namespace engine
