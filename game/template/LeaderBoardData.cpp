/*
 * Draws made-up players by picking a name and a flag independently, so repeats can occur. The
 * names are split on the first draw and kept for later ones.
 */
#include "game/template/LeaderBoardData.h"

#include "engine/Engine.h"

namespace game {
namespace {

const std::string& Pick(const std::vector<std::string>& list) {
  // Static, because the returned reference must outlive the call.
  static const std::string kNone;
  if (list.empty()) return kNone;
  return list[static_cast<std::size_t>(engine::GetRandom().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void LeaderBoardData::InitializeUsernames() {
  _usernames.clear();
  const std::string& text = usernamesText.text;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    // "A\nB\n" gives "A", "B" and an empty name; an empty text gives one empty name.
    _usernames.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

PlayerInfo LeaderBoardData::CreatePlayerInfo() {
  if (_usernames.empty()) InitializeUsernames();
  if (countries.empty()) {
    engine::GetLog().WarningOnce("LeaderBoardData.countries", "The rank popup has no flags");
  }
  PlayerInfo info;
  info.Username = Pick(_usernames);
  info.Country = Pick(countries);
  return info;
}

}  // namespace game
