#pragma once

#include "engine/scene/Component.h"

namespace game {

// The production line of the current map. The controller and the boosters set its started and
// boost flags; its cut period and part value drive the income.
//
// For now it holds only the state that the controller reads and writes; the cut cycle, the
// boxes and the sale arrive with the line itself.
class Fabric : public engine::Component {
 public:
  bool started = false;
  bool tapBoost = false;
  bool windBoost = false;
  bool fullWarn = false;
  bool autoSellActive = false;
  float cutTimerBase = 1.5f;
  int boxCount = 0;

  // Start-time restore of the line's stored values: part value, cut period, auto-sell flag and
  // the boxes sold so far.
  void RestoreStartValues();
  // Numbers the queued boxes from the boxes sold so far.
  void SetBoxNumbers();
};

}  // namespace game
