/*
 * Checks each frame for a press of the secondary button and asks the device to capture the screen
 * under a randomly numbered name.
 */
#include "game/devtools/DemoScr.h"

#include "engine/Engine.h"

namespace game {

std::string DemoScr::FileName(int number) {
  return "SS" + std::to_string(number) + ".png";
}

void DemoScr::OnFrame() {
  if (!engine::GetInput().GetMouseButtonDown(kSecondaryButton)) return;
  int number = engine::GetRandom().Range(0, kNameLimit);
  engine::Device& device = engine::GetDevice();
  // Without a folder the press only logs an error.
  if (!device.screenshotFolder()) {
    engine::GetLog().Error("Screenshot not written: no screenshot folder (--screenshot-dir)");
    return;
  }
  device.RequestScreenCapture(*device.screenshotFolder() / FileName(number));
}

}  // namespace game
