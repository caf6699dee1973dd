#pragma once

#include <string>

namespace engine {

// A text file of the game's data, read at run time (the build embeds it).
struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace engine
