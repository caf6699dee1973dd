/*
 * Keeps the warehouse stack as a fixed set of prebuilt boxes, of which the first c are shown. Open
 * shows the next box, Close hides the top one once the truck has accepted it, and both store the
 * new count. The component also times the truck hint and hides it when the camera reaches the
 * truck side.
 */
#include "game/logistics/WarehouseBoxes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/SingleInstance.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/logistics/Truck.h"

namespace game {
namespace {

constexpr float kPlaceY = 0.2f;
// The camera has reached the truck side.
constexpr float kTruckSideX = -1.0f;

}  // namespace

engine::Ref<WarehouseBoxes> WarehouseBoxes::instance;

void WarehouseBoxes::OnCreate() {
  RegisterSingleInstance(instance, *this);
}

// Place 52 is layer 1 (52 / 35), column 2 (52 / 7 = 7, 7 % 5) and row 3 (52 % 7), which gives x
// 0.6, y 1.01 and z -3.25.
engine::Vec3 WarehouseBoxes::PlacePosition(int place) {
  int layer = place / (kColumns * kRows);
  int column = place / kRows % kColumns;
  int row = place % kRows;
  return {1.55f * static_cast<float>(column) - 2.5f, 0.81f * static_cast<float>(layer) + kPlaceY,
          -1.25f * static_cast<float>(row) + 0.5f};
}

void WarehouseBoxes::OnFirstFrame() {
  camera_.Find(object().scene());
  const GameController* controller = GameController::instance.get();
  engine::Store& store = engine::GetStore();
  if (controller != nullptr) {
    showTutTime = controller->amountConfig.truckShowTutTime;
    countKey_ = controller->StrWithMap("StackedBox");
  } else {
    countKey_ = StrWithMapID("StackedBox", 1);
  }
  if (controller != nullptr && controller->baseConfig.truckEnabled) {
    truckTutShowed = store.GetInt("TruckTutShowed", 0) == 1;
    if (!truckTutShowed) StartRoutine(ShowTruckTut());
  }
  // Needs countKey_, which the branches above set.
  BuildPlaces(store.GetInt(countKey_, 0));
}

void WarehouseBoxes::BuildPlaces(int stored) {
  if (!boxPrefab) return;
  engine::Scene& scene = object().scene();
  for (int place = 0; place < kPlaces; ++place) {
    engine::Vec3 at = PlacePosition(place);
    engine::SceneObject& box = boxPrefab.Instantiate(scene, &object());
    box.transform().SetLocalPosition(at);
    // Only places 0 to 34, the ground layer, get this second object; it is separate from the box,
    // so hiding the box leaves it alone.
    if (place < kColumns * kRows && boxPlacePrefab) {
      boxPlacePrefab.Instantiate(scene, &object()).transform().SetLocalPosition({at.x, kPlaceY, at.z});
    }
    box.SetActive(false);
    boxes.emplace_back(box);
    if (c < stored) {
      box.SetActive(true);
      ++c;
    }
  }
}

void WarehouseBoxes::OnFrame() {
  closeTimer -= engine::GetTime().deltaTime;
  HideHintAtTheTruck();
}

void WarehouseBoxes::HideHintAtTheTruck() {
  if (!camera_.XAbove(kTruckSideX)) return;
  // The flag is stored on arrival even if the hint was never shown, so later starts do not time it
  // again.
  if (!truckTutShowed) {
    engine::GetStore().SetInt("TruckTutShowed", 1);
    truckTutShowed = true;
  }
  const engine::SceneObject* hint = truckSlide.get();
  if (hint != nullptr && hint->activeSelf()) Show(truckSlide, false);
}

engine::Vec3 WarehouseBoxes::GetPositionOfNewOpeN() const {
  if (boxes.empty()) return object().transform().position();
  // HasRoom bounds c by the number of boxes, which keeps this index in range.
  const engine::SceneObject* place = (HasRoom() ? boxes[c] : boxes.front()).get();
  return place != nullptr ? place->transform().position() : object().transform().position();
}

bool WarehouseBoxes::HasRoom() const {
  return std::min(limit, static_cast<float>(boxes.size())) > static_cast<float>(c);
}

void WarehouseBoxes::Open() {
  if (!HasRoom()) return;
  Show(boxes[c], true);
  ++c;
  StoreCount();
}

bool WarehouseBoxes::Close() {
  if (c == 0 || closeTimer > 0.0f) return false;
  Truck* receiver = truck.get();
  // The truck is asked last because its Open already counts the box; a refusal after that would
  // leave the box counted in both places.
  if (receiver == nullptr || !receiver->Open()) return false;
  closeTimer = kBoxSpacing;
  // The top box sits at index c - 1, so c drops first: with 8 boxes it becomes 7 and boxes[7] is
  // hidden.
  --c;
  if (c < static_cast<int>(boxes.size())) Show(boxes[c], false);
  StoreCount();
  return true;
}

void WarehouseBoxes::StoreCount() {
  engine::GetStore().SetInt(countKey_, c);
}

engine::Routine WarehouseBoxes::ShowTruckTut() {
  co_await engine::WaitSeconds{static_cast<float>(showTutTime)};
  Show(truckSlide, true);
}

}  // namespace game
