#pragma once

#include <string>

namespace engine {

class DebugPageScreen;

// A page of the developer debug screen. Each kind of page registers itself from its own source
// file with a DebugPageRegistrar; the screen makes one of each and orders them by their index.
class DebugPage {
 public:
  virtual ~DebugPage() = default;

  virtual std::string GetTitle() const = 0;
  virtual int GetOrderIndex() const = 0;
  // Adds the page's rows; called once, when the screen first shows its pages.
  virtual void SetupScreen(DebugPageScreen& screen) = 0;
};

}  // namespace engine
