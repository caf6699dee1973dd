#include "backends/sdl/SdlWindow.h"

#include <algorithm>

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace backends {
namespace {

// Of the display's usable height: room for the title bar and the panels.
constexpr float kLargestShareOfDisplay = 0.92f;

void FitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  float room = static_cast<float>(usable.h) * kLargestShareOfDisplay;
  if (static_cast<float>(height) <= room) return;
  float shrink = room / static_cast<float>(height);
  width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
  height = std::max(1, static_cast<int>(room));
}

// SDL falls back to a window without a screen when it finds no display; that only makes sense
// when it was asked for (SDL_VIDEODRIVER=offscreen), never as a silent fallback.
bool IsUnrequestedHeadlessDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || !SdlWindow::IsScreenless()) return false;
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  return requested == nullptr || SDL_strcasecmp(requested, driver) != 0;
}

// Without a display variable SDL would probe every driver (printing their complaints) and then
// settle for one without a screen; a driver asked for by name is always tried.
bool MayHaveDisplay() {
  auto isSet = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
  };
  return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

SDL_Renderer* CreateRenderer(SDL_Window* window, const WindowOptions& options) {
  // Without a screen there is no graphics card to speak of either.
  if (!options.softwareRenderer && !SdlWindow::IsScreenless()) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
  }
  // Otherwise SDL may show the software renderer's picture through a GL texture, which brings
  // up a whole GL stack for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
  if (!MayHaveDisplay()) {
    error = "no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> opened(new SdlWindow());
  if (IsUnrequestedHeadlessDriver()) {
    error = "no display found";
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = std::string("Cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  int width = options.width;
  int height = options.height;
  if (options.fitToDisplay) FitToDisplay(width, height);
  opened->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (opened->window_ == nullptr) {
    error = std::string("Cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  opened->renderer_ = CreateRenderer(opened->window_, options);
  if (opened->renderer_ == nullptr) {
    error = std::string("Cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  return opened;
}

SdlWindow::~SdlWindow() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  IMG_Quit();
  if (TTF_WasInit() != 0) TTF_Quit();
  SDL_Quit();
}

bool SdlWindow::IsScreenless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr &&
         (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

engine::Vec2 SdlWindow::pointSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 SdlWindow::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace backends
