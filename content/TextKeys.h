#pragma once

#include <string_view>
#include <vector>

namespace content {

// Every key of the string table "Table" that the game shows a player: the captions of the
// scenes and the entries the game's code looks up. Each language's files must hold exactly these
// keys; the localization test checks both ways, and that the scenes use no key missing here.
const std::vector<std::string_view>& TextKeys();

}  // namespace content
