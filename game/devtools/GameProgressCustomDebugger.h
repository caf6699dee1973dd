#pragma once

#include <functional>
#include <string>

#include "engine/services/DebugPage.h"
#include "engine/services/DebugPageScreen.h"

namespace game {

// The "Game Progress" page of the developer debug screen: the balance, the character and
// blade skins, and the staged start of the bottom buttons. It acts on the game scene only.
class GameProgressCustomDebugger : public engine::DebugPage {
 public:
  static constexpr const char* kNotANumber = "The new amount should be an integer";
  static constexpr const char* kNotInGame = "Open the game scene first";
  // The ids the skin set-up at every start accepts.
  static constexpr int kCharSkinCount = 9;
  static constexpr int kBladeSkinCount = 3;

  std::string GetTitle() const override { return "Game Progress"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(engine::DebugPageScreen& screen) override;

  // Each row's send: parses the typed text in the device's number format, acts, sets the error
  // line, then refreshes every row.
  void SetNewAmount(const std::string& obj);
  void SetSkinID(const std::string& obj);
  void SetBladeID(const std::string& obj);
  void SetChillStart(const std::string& obj);
  std::string GetNewAmount() const;
  std::string GetNewAmountError() const { return _newAmountError; }

 private:
  void Refresh();
  // A skin id in 0..count-1 stored under the key, then applied; otherwise the error line says
  // why and nothing changes.
  void SetSkin(const std::string& obj, const char* key, int count, void (*apply)());

  std::function<void()> _refresh;
  std::string _newAmountError;
};

}  // namespace game
