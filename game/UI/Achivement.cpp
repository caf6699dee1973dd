#include "game/UI/Achivement.h"

namespace game {

void Achivement::Init(int id_, double award_, bool /*isBonusActive*/, int boxCount_,
                      bool fullAward_) {
  id = id_;
  award = award_;
  boxCount = boxCount_;
  fullAward = fullAward_;
  // The popup will name the challenge (boxes or full boxes sold, `boxCount` of them), show the
  // award and pay it when claimed, or a multiple of it after a watched video.
}

}  // namespace game
