#include "game/logistics/PlatinumBoxItem.h"

namespace game {

void PlatinumBoxItem::Init(double award_, bool /*isBonusActive*/) {
  award = award_;
  // The popup will show five times the award, offer its video once one is available, and sell
  // the box through the controller's direct sale when it closes: at five times its value after
  // a watched video, at its plain value after a failed video or its 10 s time-out.
}

}  // namespace game
