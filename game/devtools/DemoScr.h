#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

namespace game {

// The developer screenshot key: the secondary mouse button captures the screen to a PNG file
// in the screenshot folder, named SS and a random number.
class DemoScr : public engine::Component {
 public:
  static constexpr int kSecondaryButton = 1;
  // Names are drawn from [0, 22222222); the same number again replaces that file.
  static constexpr int kNameLimit = 22222222;

  static std::string FileName(int number);

 protected:
  void OnFrame() override;
};

}  // namespace game
