#pragma once

#include <memory>

#include "engine/services/DebugScreen.h"

namespace engine {

// Registers a kind of debug page at start-up, from the page's own source file:
// `static engine::DebugPageRegistrar<MyPage> registrar;`
template <class PageType>
struct DebugPageRegistrar {
  DebugPageRegistrar() {
    DebugScreen::RegisterPageType([] { return std::make_unique<PageType>(); });
  }
};

}  // namespace engine
