#pragma once

#include "engine/scene/Template.h"

namespace content {

// The popup of a reached challenge, instanced by the sale under the main canvas. Script names:
// "ChallengePopup", its buttons "ChallengeCollect" and "ChallengeVideo".
engine::Template ChallengePopupTemplate();

}  // namespace content
