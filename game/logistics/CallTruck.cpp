/*
 * Plays a rewarded video and, when it succeeds, starts the return of the warehouse's truck through
 * Truck::SetEnable. The callback holds a Ref and checks it, because the result can arrive after
 * this component is gone.
 */
#include "game/logistics/CallTruck.h"

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "game/logistics/Truck.h"
#include "game/logistics/WarehouseBoxes.h"

namespace game {

void CallTruck::Click() {
  engine::Ref<CallTruck> self(*this);
  engine::GetAds().ShowRewardedVideo(
      "",
      [self](bool success) {
        if (CallTruck* offer = self.get()) offer->CallTruckRewardedVideoCompleteCallback(success);
      },
      self);
}

void CallTruck::CallTruckRewardedVideoCompleteCallback(bool success) {
  if (!success) return;
  WarehouseBoxes* warehouse = WarehouseBoxes::instance.get();
  // SetEnable ignores a truck that is not away, yet the claim is still reported.
  if (Truck* truck = warehouse != nullptr ? warehouse->truck.get() : nullptr) truck->SetEnable();
  engine::AnalyticsProperties properties;
  if (const GameController* controller = GameController::instance.get()) {
    properties = controller->PropertyTrio();
  }
  engine::GetAnalytics().CustomEvent("RV_Claimed_TruckCall", properties);
}

}  // namespace game
