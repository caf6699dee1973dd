/*
 * Exports the table through which a GameWindow is made: OpenWindow hands over an opened
 * WindowRunner, or null with the reason in error.
 */
#include "app/WindowModule.h"
#include "app/window/WindowRunner.h"

namespace {

std::unique_ptr<app::GameWindow> OpenWindow(const app::AppOptions& options, std::string& error) {
  auto window = std::make_unique<app::WindowRunner>(options);
  if (!window->Open(error)) return nullptr;
  return window;
}

const app::WindowModuleTable kTable{app::kWindowModuleVersion, &OpenWindow};

}  // namespace

extern "C" const app::WindowModuleTable* candy_factory_window_module() {
  return &kTable;
}
