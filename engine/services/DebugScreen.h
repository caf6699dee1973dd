#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/services/DebugPage.h"
#include "engine/services/DebugPageScreen.h"

namespace engine {

// The developer debug screen: the registered kinds of page, one instance of each, ordered by
// their order index (ties keep the order of registration). The pages are made and set up the
// first time the screen is opened, so their rows may read the engine's services.
class DebugScreen {
 public:
  using PageFactory = std::function<std::unique_ptr<DebugPage>()>;

  struct Page {
    std::unique_ptr<DebugPage> page;
    std::unique_ptr<DebugPageScreen> screen;
  };

  // Every kind of page registered so far, for screens made from now on.
  static void RegisterPageType(PageFactory factory);
  static const std::vector<PageFactory>& RegisteredPageTypes();

  DebugScreen() : DebugScreen(RegisteredPageTypes()) {}
  explicit DebugScreen(std::vector<PageFactory> factories) : factories_(std::move(factories)) {}

  bool isOpen() const { return open_; }
  // Opening makes the pages the first time and refreshes all their rows.
  void SetOpen(bool open);
  void Toggle() { SetOpen(!open_); }

  // Makes the pages if they are not made yet.
  const std::vector<Page>& pages();
  void RefreshAll();

 private:
  void MakePages();

  std::vector<PageFactory> factories_;
  std::vector<Page> pages_;
  bool made_ = false;
  bool open_ = false;
};

}  // namespace engine
