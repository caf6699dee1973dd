/*
 * Adds a small y turn to the local rotation each frame, scaled by frame time to keep the rate
 * steady.
 */
#include "game/logistics/Propeller.h"

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"

namespace game {

void Propeller::OnFrame() {
  float degrees = speed * engine::GetTime().deltaTime;
  transform().SetLocalRotation(transform().localRotation() *
                               engine::Quaternion::FromEuler({0.0f, degrees, 0.0f}));
}

}  // namespace game
