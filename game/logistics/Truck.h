#pragma once

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/render/TextLabel.h"
#include "game/core/CachedStoredDate.h"
#include "game/core/MainCamera.h"

namespace game {

// The truck beside the warehouse. Boxes are loaded onto its 30 places while the fill-truck
// button is held; full, it drives off, pays a multiple of the map's income per second and stays
// away for its cool-down, until its return date passes or a video calls it back. Its return
// date and load are stored per map.
class Truck : public engine::Component {
 public:
  static constexpr int kLayers = 2;
  static constexpr int kColumns = 3;
  static constexpr int kRows = 5;
  static constexpr int kPlaces = kLayers * kColumns * kRows;
  // Along its local z the truck leaves and arrives.
  static constexpr float kRoadLength = 10.0f;
  static constexpr float kDepartureSeconds = 1.0f;
  static constexpr float kArrivalSeconds = 3.0f;

  engine::Template boxPrefab;
  std::vector<engine::Ref<engine::SceneObject>> boxes;
  int c = 0;
  int limit = 15;
  bool isFull = false;
  bool disable = false;
  engine::Ref<engine::SceneObject> truckObj;
  engine::Vec3 startPos;
  engine::Ref<engine::SceneObject> truckCDObj;
  engine::Ref<engine::TextLabel> truckTimer;
  engine::Ref<engine::Button> fillTruckButton;
  engine::Ref<engine::TextLabel> limitText;
  engine::Ref<engine::SceneObject> callTruck;
  // The payout display, which pops up when the truck has left.
  engine::Ref<engine::SceneObject> truckBonus;
  engine::Ref<engine::TextLabel> truckBonusText;
  int truckRefreshTime = 300;

  // Place i = 15 j + 5 k + l (layer j, column k, row l), local to the truck.
  static engine::Vec3 PlacePosition(int place);
  // The cool-down text "mm:ss" of the time left, cut to whole seconds; a span below zero reads
  // "00:00", and a span of an hour or more shows its total minutes.
  static std::string CountdownText(engine::TimeSpan left);

  // The truck is present: its return date has passed.
  bool IsEnable();
  // Loads one box; false when the truck is full or away.
  bool Open();
  void Send();
  void SetDisable();
  void SetEnable();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ReadConfig();
  void BuildPlaces(int stored);
  void SendCompleteCallback();
  void ArriveCompleteCallback();
  engine::Routine PlayBonus();
  void ShowCallOffer();
  void ShowCountdown();
  void ShowLoad();
  void StoreLoad();

  CachedStoredDate nextDate_{engine::TimeSpan::FromMinutes(-10.0)};
  std::string loadKey_;
  MainCamera camera_;
  // The texts are rewritten only when what they show changes.
  int shownLoad_ = -1;
  int shownLimit_ = -1;
  std::int64_t shownSecondsLeft_ = -1;
};

}  // namespace game
