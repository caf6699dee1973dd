#pragma once

#include <filesystem>
#include <string>

#include <SDL.h>

namespace backends {

// Writes what the renderer has painted so far (before it is presented) to a PNG file.
class ScreenCapture {
 public:
  // Makes the file's folder if needed and replaces a file of the same name.
  static bool SavePng(SDL_Renderer* renderer, const std::filesystem::path& file,
                      std::string& error);
};

}  // namespace backends
