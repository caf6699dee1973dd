/*
 * Runs the truck's cycle of loading, leaving, paying and returning. Open adds boxes until c
 * reaches limit; Send tweens the truck away, and the end of that tween pays the income, clears the
 * load and starts the cool-down in SetDisable. OnFrame polls the return date and calls SetEnable
 * once it has passed, which drives the truck back in. The counter c, the return date and the
 * disable flag link these steps.
 */
#include "game/logistics/Truck.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"

namespace game {
namespace {

// The camera looks at the truck side.
constexpr float kTruckSideX = -1.0f;
constexpr float kBonusPopScale = 1.25f;
constexpr float kBonusPopSeconds = 0.3f;
constexpr float kBonusShowSeconds = 2.0f;
// What a map pays per second before its first sale.
constexpr double kUnsoldMapIncome = static_cast<double>(0.1f);

// Cancels the parent's scale: a box of size 1 under a truck of scale 2 gets local scale 0.5 and
// still shows at size 1. An axis with zero scale is left unchanged to avoid a division by zero.
engine::Vec3 DividedByAxis(engine::Vec3 a, engine::Vec3 b) {
  auto part = [](float x, float by) { return by != 0.0f ? x / by : x; };
  return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

}  // namespace

// Rows fill first, then columns, then layers. Place 22 is layer 1, column 1, row 2, which gives x
// 4.99, y 1.91 and z -1.3.
engine::Vec3 Truck::PlacePosition(int place) {
  int layer = place / (kColumns * kRows);
  int column = place / kRows % kColumns;
  int row = place % kRows;
  return {1.04f * static_cast<float>(column) + 3.95f, 0.41f * static_cast<float>(layer) + 1.5f,
          -0.85f * static_cast<float>(row) + 0.4f};
}

std::string Truck::CountdownText(engine::TimeSpan left) {
  std::int64_t seconds = std::max<std::int64_t>(left.Ticks() / engine::TimeSpan::kTicksPerSecond, 0);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Truck::OnFirstFrame() {
  camera_.Find(object().scene());
  // This comes before the load is read and IsEnable is asked, because it sets the store keys both
  // depend on.
  ReadConfig();
  startPos = transform().localPosition();
  BuildPlaces(engine::GetStore().GetInt(loadKey_, 0));
  // A truck that is still away at start is hidden again and its load cleared, while its stored
  // return date is kept.
  if (!IsEnable()) SetDisable();
}

void Truck::ReadConfig() {
  const GameController* controller = GameController::instance.get();
  int map = controller != nullptr ? controller->mapID : 1;
  nextDate_.SetKey(StrWithMapID("TruckNextDate", map));
  loadKey_ = StrWithMapID("TruckBox", map);
  if (controller == nullptr) return;
  // The truck has 30 places, and a truck of no places could never leave.
  limit = std::clamp(controller->amountConfig.truckLimit, 1, kPlaces);
  truckRefreshTime = controller->amountConfig.truckRefreshTime;
}

void Truck::BuildPlaces(int stored) {
  if (!boxPrefab) return;
  engine::Scene& scene = object().scene();
  engine::Vec3 truckScale = transform().localScale();
  for (int place = 0; place < kPlaces; ++place) {
    engine::SceneObject& box = boxPrefab.Instantiate(scene, &object());
    // A loaded box keeps its template's size whatever the truck's scale.
    box.transform().SetLocalScale(DividedByAxis(box.transform().localScale(), truckScale));
    box.transform().SetLocalPosition(PlacePosition(place));
    box.SetActive(false);
    boxes.emplace_back(box);
    // c counts the restored boxes as it goes: with 12 stored, places 0 to 11 are shown and c ends
    // at 12. A stored count above 30 ends at 30.
    if (c < stored) {
      box.SetActive(true);
      ++c;
    }
  }
}

bool Truck::IsEnable() {
  return nextDate_.SecondsSince() > 0.0;
}

bool Truck::Open() {
  if (c >= limit || !IsEnable()) return false;
  // c is both the number of loaded boxes and the index of the next free place, so the box is shown
  // before c goes up.
  if (c < static_cast<int>(boxes.size())) Show(boxes[c], true);
  ++c;
  StoreLoad();
  return true;
}

void Truck::StoreLoad() {
  engine::GetStore().SetInt(loadKey_, c);
}

// Only the movement starts here. Load, payout and return date stay untouched until the tween
// completes, and the Ref covers a truck destroyed in the meantime.
void Truck::Send() {
  engine::Ref<Truck> self(*this);
  float target = transform().position().z + kRoadLength;
  engine::LocalMoveAxis(object(), engine::Axis::Z, target, kDepartureSeconds).OnComplete([self] {
    if (Truck* truck = self.get()) truck->SendCompleteCallback();
  });
}

void Truck::SendCompleteCallback() {
  // Ends a PlayBonus left from an earlier trip, whose delayed hide would otherwise close the new
  // display too soon.
  StopAllRoutines();
  StartRoutine(PlayBonus());
  const GameController* controller = GameController::instance.get();
  double income = controller != nullptr ? controller->GetMapIncome() : kUnsoldMapIncome;
  int multiplier = controller != nullptr ? controller->amountConfig.truckRewardMultiplier : 50;
  // Without a controller this is about 0.1 times 50, a payout of 5.
  double amount = income * static_cast<double>(multiplier);
  if (GameManager* session = GameManager::instance.get()) {
    session->CurrencyCollected(amount, false, engine::Vec3{});
  }
  // The payout changes the balance, so the upgrade buttons follow it.
  UpgradeManager::RefreshEveryting();
  if (engine::TextLabel* text = truckBonusText.get()) text->SetText(CurrencyManager::CountToStr(amount));
  engine::AnalyticsProperties properties;
  if (controller != nullptr) properties = controller->PropertyTrio();
  engine::GetAnalytics().CustomEvent("RV_Claimed_TruckSend", properties);
  SetDisable();
}

engine::Routine Truck::PlayBonus() {
  engine::SceneObject* bonus = truckBonus.get();
  if (bonus == nullptr) co_return;
  bonus->SetActive(true);
  // The previous pop left the scale at 1.25, so it is reset or the next pop would have nothing to
  // grow.
  bonus->transform().SetLocalScale(engine::Vec3::One());
  engine::Scale(*bonus, engine::Vec3::One() * kBonusPopScale, kBonusPopSeconds)
      .SetEase(engine::Ease::OutBounce);
  co_await engine::WaitSeconds{kBonusShowSeconds};
  Show(truckBonus, false);
}

void Truck::SetDisable() {
  for (const auto& box : boxes) Show(box, false);
  c = 0;
  disable = true;
  StoreLoad();
  // After a departure the old date has passed, so a new cool-down begins. At start with the date
  // still ahead this is false, and the running cool-down is not prolonged.
  if (IsEnable()) {
    nextDate_.Set(engine::GetClock().Now() +
                  engine::TimeSpan::FromSeconds(static_cast<double>(truckRefreshTime)));
  }
  Show(truckObj, false);
  transform().SetLocalPosition(startPos);
}

void Truck::SetEnable() {
  // OnFrame calls this on every frame while the return date has passed; the flag lets only the
  // first call after an absence start the drive-in.
  if (!disable) return;
  // A truck called back early still has a date ahead, and IsEnable would go on reporting it away
  // if the date were not moved to now.
  nextDate_.Set(engine::GetClock().Now());
  disable = false;
  c = 0;
  Show(truckObj, true);
  // The truck is put 10 units down the road from startPos and rolls back to it in 3 s.
  transform().SetLocalPosition(startPos + engine::Vec3{0.0f, 0.0f, kRoadLength});
  engine::Ref<Truck> self(*this);
  engine::LocalMoveAxis(object(), engine::Axis::Z, startPos.z, kArrivalSeconds).OnComplete([self] {
    if (Truck* truck = self.get()) truck->ArriveCompleteCallback();
  });
}

void Truck::ArriveCompleteCallback() {
  // c can already be above zero here, since Open accepts boxes during the drive-in.
  StoreLoad();
  transform().SetLocalPosition(startPos);
}

void Truck::OnFrame() {
  isFull = c >= limit;
  Show(truckCDObj, disable);
  if (engine::Button* button = fillTruckButton.get()) button->SetInteractable(!disable);
  ShowCallOffer();
  if (IsEnable()) {
    SetEnable();
  } else {
    ShowCountdown();
  }
  if (engine::GetInput().GetKeyDown(engine::Key::A)) SetEnable();
  ShowLoad();
}

void Truck::ShowCallOffer() {
  bool shown = camera_.XAbove(kTruckSideX) && engine::GetAds().IsRewardedVideoAvailable() &&
               !IsEnable();
  Show(callTruck, shown);
}

void Truck::ShowCountdown() {
  engine::TimeSpan left = nextDate_.Get() - engine::GetClock().Now();
  std::int64_t seconds = left.Ticks() / engine::TimeSpan::kTicksPerSecond;
  engine::TextLabel* text = truckTimer.get();
  if (text == nullptr || seconds == shownSecondsLeft_) return;
  shownSecondsLeft_ = seconds;
  text->SetText(CountdownText(left));
}

void Truck::ShowLoad() {
  engine::TextLabel* text = limitText.get();
  if (text == nullptr || (c == shownLoad_ && limit == shownLimit_)) return;
  shownLoad_ = c;
  shownLimit_ = limit;
  text->SetText(fmt::format("{} / {}", c, limit));
}

}  // namespace game
