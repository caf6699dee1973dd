#include "app/WindowModule.h"

// A window module of another version, as an older build left beside a newer game would be.
namespace {

const app::WindowModuleTable kTable{app::kWindowModuleVersion + 1, nullptr};

}  // namespace

extern "C" const app::WindowModuleTable* candy_factory_window_module() {
  return &kTable;
}
