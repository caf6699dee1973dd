#pragma once

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/core/MainCamera.h"

namespace game {

class Truck;

// The warehouse stack beside the line, where every sold box ends up: 105 places in three layers
// of five columns of seven rows, the ground layer first. The fill-truck button takes the boxes
// off the top, newest first, onto the truck. It also owns the one-time hint that invites the
// player over to the truck.
class WarehouseBoxes : public engine::Component {
 public:
  static constexpr int kLayers = 3;
  static constexpr int kColumns = 5;
  static constexpr int kRows = 7;
  static constexpr int kPlaces = kLayers * kColumns * kRows;
  static constexpr float kBoxSpacing = 0.1f;

  static engine::Ref<WarehouseBoxes> instance;

  engine::Template boxPrefab;
  engine::Template boxPlacePrefab;
  std::vector<engine::Ref<engine::SceneObject>> boxes;
  float closeTimer = kBoxSpacing;
  int c = 0;
  engine::Ref<Truck> truck;
  float limit = static_cast<float>(kPlaces);
  engine::Ref<engine::SceneObject> truckSlide;
  bool truckTutShowed = false;
  int showTutTime = 150;

  // Place i = 35 j + 7 k + l (layer j, column k, row l), local to the warehouse.
  static engine::Vec3 PlacePosition(int place);

  // Where the next sold box flies: the next free place, the first one when the stack is full
  // (the warehouse itself while it has no places).
  engine::Vec3 GetPositionOfNewOpeN() const;
  // Stores one box; a full stack takes none.
  void Open();
  // Moves the top box onto the truck; false when the stack is empty, the last box left less
  // than 0.1 s ago, or the truck takes none.
  bool Close();
  engine::Routine ShowTruckTut();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void BuildPlaces(int stored);
  // The stack holds at most as many boxes as it has places.
  bool HasRoom() const;
  void StoreCount();
  void HideHintAtTheTruck();

  std::string countKey_;
  MainCamera camera_;
};

}  // namespace game
