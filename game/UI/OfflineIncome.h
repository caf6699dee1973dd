#pragma once

#include "engine/scene/Component.h"

namespace game {

// Offline income. Only its income reader is here for now: the hourly tasks pay from it, and the
// popup and the daily reward come with offline income itself.
class OfflineIncome : public engine::Component {
 public:
  // The largest income per second stored for any opened map (1 to "MaxMapID"); a map without
  // a stored income counts 0.01. The base of offline income, the daily reward and task rewards.
  static double GetBestMapIncome();
};

}  // namespace game
