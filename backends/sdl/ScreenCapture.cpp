/*
 * Reads the renderer's current target back into a temporary surface and saves it as a PNG,
 * reporting failure through the result and `error`.
 */
#include "backends/sdl/ScreenCapture.h"

#include <SDL_image.h>

namespace backends {

bool ScreenCapture::SavePng(SDL_Renderer* renderer, const std::filesystem::path& file,
                            std::string& error) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    error = std::string("Cannot read the screen's size: ") + SDL_GetError();
    return false;
  }
  if (file.has_parent_path()) {
    std::error_code ignored;
    // A failure here is ignored because writing the file then fails too and reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    error = std::string("Cannot hold the picture: ") + SDL_GetError();
    return false;
  }
  // The write is skipped when the read fails, and both outcomes go on to free the surface.
  bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                    surface->pitch) == 0 &&
               IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) error = "Cannot write " + file.string() + ": " + SDL_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace backends
