/*
 * Collects page factories in one shared registry and turns a screen's own copy of them into pages
 * when they are first needed. Both opening the screen and asking for its pages lead to MakePages,
 * which does its work once. Opening then refreshes the rows.
 */
#include "engine/services/DebugScreen.h"

#include <algorithm>

namespace engine {
namespace {

// Filled by registrars during static initialisation, so it must exist before any of them runs.
std::vector<DebugScreen::PageFactory>& Registry() {
  // Built on the first call, so registrars in different source files may run in any order.
  static std::vector<DebugScreen::PageFactory> registry;
  return registry;
}

}  // namespace

void DebugScreen::RegisterPageType(PageFactory factory) {
  Registry().push_back(std::move(factory));
}

const std::vector<DebugScreen::PageFactory>& DebugScreen::RegisteredPageTypes() {
  return Registry();
}

void DebugScreen::SetOpen(bool open) {
  if (open && !open_) {
    MakePages();
    RefreshAll();
  }
  open_ = open;
}

const std::vector<DebugScreen::Page>& DebugScreen::pages() {
  MakePages();
  return pages_;
}

void DebugScreen::RefreshAll() {
  for (Page& page : pages_) page.screen->RefreshAll();
}

void DebugScreen::MakePages() {
  if (made_) return;
  // Set first, so a page that calls pages() during its setup does not start a second build.
  made_ = true;
  for (const PageFactory& factory : factories_) {
    if (std::unique_ptr<DebugPage> page = factory()) {
      pages_.push_back({std::move(page), std::make_unique<DebugPageScreen>()});
    }
  }
  std::stable_sort(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
    return a.page->GetOrderIndex() < b.page->GetOrderIndex();
  });
  for (Page& page : pages_) page.page->SetupScreen(*page.screen);
}

}  // namespace engine
