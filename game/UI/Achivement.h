#pragma once

#include "engine/scene/Component.h"

namespace game {

// The popup of a reached challenge for boxes sold.
//
// For now it only takes the challenge; its texts, its reward and the video that doubles it
// arrive with the challenges.
class Achivement : public engine::Component {
 public:
  int id = 0;
  double award = 0.0;
  int boxCount = 0;
  bool fullAward = false;

  void Init(int id_, double award_, bool isBonusActive, int boxCount_, bool fullAward_);
};

}  // namespace game
