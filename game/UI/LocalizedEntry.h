#pragma once

#include <string>

namespace game {

// One entry of the string table "Table", read again only after the player changes the
// language, so that views which show it every frame do not read the table every frame.
class LocalizedEntry {
 public:
  explicit LocalizedEntry(std::string key) : key_(std::move(key)) {}

  const std::string& Get();

 private:
  std::string key_;
  std::string text_;
  int version_ = -1;
};

}  // namespace game
