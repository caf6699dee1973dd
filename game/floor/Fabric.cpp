/*
 * Runs the candy line from its stored slots to the parts that land in the front box. The first
 * frame registers slot 0, then restores the saved levels and further slots. While the line runs,
 * each frame lowers `_cutTimer` and carries the slots along the belt. Once the timer is below
 * zero, Cut turns the distance moved since `candyStart` into a part, puts the slot back and
 * restarts the timer. Parts add to the box's value and count until the limit is reached and the
 * box goes to the controller. `started` and `move` hold this cycle back.
 */
#include "game/floor/Fabric.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/math/Saturating.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/text/NumberText.h"
#include "engine/tween/Tweens.h"
#include "game/UI/Achivement.h"
#include "game/UI/StatManager.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/ShowObject.h"
#include "game/core/StoredValues.h"
#include "game/floor/Box.h"
#include "game/floor/BoxChallenges.h"
#include "game/floor/CandyBase.h"
#include "game/floor/Knife.h"
#include "game/logistics/WarehouseBoxes.h"

namespace game {
namespace {

// The single-precision 1.2 widened: each candy level is worth this much more than the last.
constexpr double kLevelValueStep = static_cast<double>(1.2f);
constexpr float kWindPartStep = 0.2f;
constexpr float kWindRateStep = 0.25f;

// The blade strikes this long before the cut; below kFastBladePeriod it strikes faster.
constexpr float kStrokeLead = 0.1f;
constexpr float kFastBladePeriod = 0.3f;
constexpr float kStrokeFast = 0.03f;
constexpr float kStrokeNormal = 0.1f;
constexpr float kReturnFast = 0.02f;
constexpr float kReturnNormal = 0.05f;

// Part spawn: the blade stands this far along x from the slot object.
constexpr float kBladeReach = 5.0f;
constexpr float kSpawnGap = 0.1f;
constexpr float kSliceShare = 0.5f;
constexpr float kPartPushX = 200.0f;
constexpr float kPartPushY = 30.0f;

constexpr float kPopupThrottle = 0.15f;
constexpr float kPopupLife = 1.0f;

void SetLabel(const engine::Ref<engine::TextLabel>& label, std::string text) {
  if (engine::TextLabel* target = label.get()) target->SetText(std::move(text));
}

int MapID() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->mapID : 1;
}

int WindBoostLevel() {
  const GameController* controller = GameController::instance.get();
  return controller != nullptr ? controller->windBoostLevel : 0;
}

std::string MapKey(std::string_view key) {
  return StrWithMapID(key, MapID());
}

int StoredLevel(std::string_view key) {
  // A stored level outside the range is pulled to the nearest end, so 0 reads as 1 and 9 as 3.
  return std::clamp(engine::GetStore().GetInt(key, 1), 1, Fabric::kMaxCandyLevel);
}

}  // namespace

// Operations.

void Fabric::AddCapacity(int i) {
  _partLimit += i;
}

int Fabric::GetCandyCount() const {
  return static_cast<int>(candies.size());
}

double Fabric::GetCandyPartValue(const CandyBase& cb) const {
  int level = cb._candyLevel;
  if (!candyValueDecrase) return candyPartValue * level;
  // With a base of 0.1, a level 3 part is worth 0.1 x 1.2 x 1.2 = 0.144 here, against 0.3 in the
  // linear case above.
  return candyPartValue * std::pow(kLevelValueStep, static_cast<double>(level - 1));
}

double Fabric::SumOverSlots(float period) const {
  // The division is done in single precision and then widened; dividing in double would shift the
  // last digits of the income figures.
  const double perSecond = static_cast<double>(1.0f / period);
  double sum = 0.0;
  for (const auto& base : candyBases) {
    if (const CandyBase* slot = base.get()) sum += GetCandyPartValue(*slot) * perSecond;
  }
  return sum;
}

double Fabric::GetCalcValue() const {
  // The tap boost takes a third off the period: 1.5 seconds become 1.0, so the rate rises by half.
  float period = cutTimerBase - (tapBoost ? cutTimerBase / 3.0f : 0.0f);
  double sum = SumOverSlots(period);
  // Wind level 2 adds 2 x 0.25, half of the sum. This factor serves the rate figure alone; the cut
  // applies the wind through BoostedCutPeriod and WindPartFactor.
  if (windBoost)
    sum += sum * static_cast<double>(static_cast<float>(WindBoostLevel()) * kWindRateStep);
  return sum;
}

double Fabric::GetCalcValueWithBoost() const {
  return SumOverSlots(cutTimerBase - cutTimerBase / 3.0f);
}

double Fabric::GetCalcValueWithoutBoost() const {
  return SumOverSlots(cutTimerBase);
}

void Fabric::RestoreStartValues() {
  candyPartValue = ReadStoredAmount(MapKey("CandyPartValue"), static_cast<double>(0.1f));
  cutTimerBase = engine::GetStore().GetFloat(MapKey("CutTimerBase"), 1.5f);
  if (const GameController* controller = GameController::instance.get()) {
    autoSellActive = controller->autoSellActive;
  }
  // This key carries no map id, unlike the two above, so the count runs on across maps.
  boxCount = engine::GetStore().GetInt("SellBoxCount", 0);
}

void Fabric::SetBladeSkin(int id) {
  for (const auto& blade : blades) Show(blade, false);
  if (blades.empty()) return;
  // The save is outside input: a blade id beyond the blades counts as the first one.
  if (id < 0 || id >= static_cast<int>(blades.size())) id = 0;
  knife = blades[static_cast<std::size_t>(id)];
  Show(knife, true);
}

// First frame.

void Fabric::OnFirstFrame() {
  // Slot 0 has to be in both lists before the levels are read, because ReadCandyLevel and
  // RestoreSlots reach it through the front of `candyBases`.
  AddFirstSlot();
  // Takes the period as it stands, so a stored period counts for the first cut only if
  // RestoreStartValues ran before.
  _cutTimer = cutTimerBase;
  if (engine::SceneObject* first = candy.get()) candyStart = first->transform().localPosition();
  ReadCandyLevel();
  RestoreSlots();
  ShowPlane5();
  if (const GameController* controller = GameController::instance.get()) {
    candyValueDecrase = controller->baseConfig.candyValueDecrease;
  }
}

void Fabric::AddFirstSlot() {
  engine::SceneObject* first = candy.get();
  if (first == nullptr) return;
  candies.emplace_back(*first);
  candyBases.emplace_back(first->GetComponent<CandyBase>());
}

void Fabric::ReadCandyLevel() {
  _candyLevel = StoredLevel(MapKey("CandyLevel"));
  if (const engine::Template* part = PartTemplate(_candyLevel)) {
    candyPart = *part;
    // Remembering the source spares the first cut a second copy of the same template.
    candyPartSource_ = part;
  }
  if (!candyBases.empty()) {
    if (CandyBase* first = candyBases.front().get()) first->Init(_candyLevel);
  }
}

void Fabric::RestoreSlots() {
  int count = std::clamp(engine::GetStore().GetInt(MapKey("CandyCount"), 1), 1, kMaxSlots);
  for (int i = 0; i < count; ++i) {
    // StrWithMapID is used twice: once for the map and once to add the slot's index, which gives
    // each slot its own key per map.
    int level = StoredLevel(StrWithMapID(MapKey("Candy_Type"), i));
    if (i > 0) {
      AddCandyObject(level);
    } else if (!candyBases.empty()) {
      // Slot 0 exists already, so only its level is set, replacing the unlocked level that
      // ReadCandyLevel gave it.
      if (CandyBase* first = candyBases.front().get()) first->Init(level);
    }
  }
}

void Fabric::ShowPlane5() {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr) return;
  int shownOn = controller->baseConfig.spaceLevelOnTwoEnabled ? 2 : 5;
  if (controller->mapID == shownOn) Show(plane5, true);
}

// The cut cycle.

void Fabric::OnFrame() {
  float dt = engine::GetTime().deltaTime;
  // The popups, timers and limit label are handled before the checks below, so they go on while
  // production is stopped.
  partValues_.ParkDue();
  gains_.ParkDue();
  CountDownTimers(dt);
  ShowLimit();
  if (!started) return;
  RaiseCutPeriodToFloor();
  if (move) return;
  ShowRate();
  ScrollBelt(dt);
  // The timer drops before the stroke and the cut are tested, so both see this frame's value.
  _cutTimer -= dt;
  CarrySlots(dt);
  StartBladeStroke();
  if (_cutTimer < 0.0f) Cut();
}

void Fabric::CountDownTimers(float dt) {
  specialBoxTimer -= dt;
  _pOneTimer -= dt;
}

void Fabric::ShowLimit() {
  if (partCount == shownPartCount_ && _partLimit == shownPartLimit_) return;
  shownPartCount_ = partCount;
  shownPartLimit_ = _partLimit;
  SetLabel(limitText, fmt::format("{}/{}", partCount, _partLimit));
}

void Fabric::RaiseCutPeriodToFloor() {
  if (cutTimerBase < kMinCutTimerBase) cutTimerBase = kMinCutTimerBase;
}

void Fabric::ShowRate() {
  double rate = GetCalcValue();
  // The shown rate starts at -1, which no real rate equals, so the first pass writes the label.
  if (rate == shownRate_) return;
  shownRate_ = rate;
  if (rate < 100.0) {
    SetLabel(incomeValue, fmt::format("${}/s", engine::FormatFixed(rate, 2, engine::GetCulture())));
  } else {
    SetLabel(incomeValue, CurrencyManager::CountToStr(rate) + "/s");
  }
}

void Fabric::ScrollBelt(float dt) {
  _offset += dt;
  if (engine::ShapeRenderer* belt = bantMR.get())
    belt->material().SetTextureOffset({_offset, 0.0f});
}

void Fabric::CarrySlots(float dt) {
  for (const auto& slot : candies) {
    engine::SceneObject* carried = slot.get();
    if (carried == nullptr) continue;
    engine::Vec3 at = carried->transform().localPosition();
    // Slots move one unit a second, so the distance covered between two cuts equals the seconds
    // between them, and a shorter period gives shorter parts.
    carried->transform().SetLocalPosition({at.x + dt, at.y, at.z});
  }
}

void Fabric::StartBladeStroke() {
  // The stroke starts in the last 0.1 seconds of a cycle, once per cut. A cycle shorter than that
  // starts it on its first running frame.
  if (_cutTimer >= kStrokeLead || cutted) return;
  // Set before the blade is looked up, so a missing or busy blade skips this cycle's stroke
  // instead of trying again each frame.
  cutted = true;
  engine::SceneObject* blade = knife.get();
  Knife* stroke = blade != nullptr ? blade->GetComponent<Knife>() : nullptr;
  if (stroke == nullptr || stroke->inAnim) return;
  // The base period decides this, without the tap and wind boosts.
  bool isFast = cutTimerBase < kFastBladePeriod;
  stroke->Anim(isFast ? kStrokeFast : kStrokeNormal, isFast ? kReturnFast : kReturnNormal,
               cutTimerBase, isFast);
}

void Fabric::Cut() {
  cutted = false;
  for (std::size_t i = 0; i < candies.size() && i < candyBases.size(); ++i) {
    engine::SceneObject* slot = candies[i].get();
    CandyBase* base = candyBases[i].get();
    if (slot != nullptr && base != nullptr) CreateCandyPart(*slot, *base);
  }
  // The throttle restarts after the loop, so every slot of one cut can show its popup. With cuts
  // 0.08 seconds apart, the next cut leaves about 0.07 on it and shows none, and the one after
  // that shows again.
  if (_pOneTimer < 0.0f) _pOneTimer = kPopupThrottle;
  // Tested once all slots have dropped their part, so the count can pass the limit: three slots
  // with a limit of 10 go 3, 6, 9, 12.
  if (partCount >= _partLimit) HandOverFullBox();
}

void Fabric::HandOverFullBox() {
  fullWarn = true;
  if (GameController* controller = GameController::instance.get()) controller->SellBox(sellButton);
  // Only a platinum box stops the line here; for the other types `move` is left as it is.
  if (currentBoxType != BoxType::Plat) return;
  Show(fullWarning, true);
  move = true;
  SetLabel(incomeValue, CurrencyManager::CountToStr(0.0) + "/s");
  // No rate equals -1, so ShowRate rewrites the label when production resumes, even at an
  // unchanged rate.
  shownRate_ = -1.0;
}

void Fabric::CreateCandyPart(engine::SceneObject& slot, CandyBase& candyBase) {
  double value = GetCandyPartValue(candyBase);
  // The wind is priced in at the moment of the cut: level 2 makes the part worth 1 + 0.2 x 2 = 1.4
  // times its value.
  if (windBoost) value = value * static_cast<double>(WindPartFactor());
  boxValue += value;
  // At the int limit the count stays put instead of overflowing.
  partCount = engine::AddSaturating(partCount, 1);

  engine::Vec3 at = slot.transform().localPosition();
  // A slot at x = 3.5 with the last cut at x = 2 has advanced 1.5, and that length sizes the part
  // and sets how far the slot goes back.
  float advance = at.x - candyStart.x;
  const engine::Template* part = PartTemplate(candyBase._candyLevel);
  if (part != nullptr) {
    // Copied only when the template changes: a copy puts a copy of its builder on the heap.
    if (part != candyPartSource_) candyPart = *part;
    candyPartSource_ = part;
    SpawnPart(*part, slot, advance);
  } else if (candyPart) {
    // A level with no template of its own drops the part used last.
    SpawnPart(candyPart, slot, advance);
  }

  slot.transform().SetLocalPosition({at.x - advance, at.y, at.z});
  // The x is the same as before apart from rounding, so the next slot of this cut is measured from
  // the same point.
  candyStart = slot.transform().localPosition();

  // A base of 0.08 with the tap boost gives about 0.053, which the floor lifts to 0.055. The timer
  // restarts in full, without carrying over how far it ran below zero.
  _cutTimer = std::max(BoostedCutPeriod(), kMinCutTimer);

  if (_pOneTimer < 0.0f) ShowPartValue(value);
}

float Fabric::BoostedCutPeriod() const {
  // With a base of 1.5 the tap boost leaves 1.0, and wind level 1 then halves that to 0.5.
  float period = cutTimerBase - (tapBoost ? cutTimerBase / 3.0f : 0.0f);
  // A level near the int limit would overflow the + 1.
  if (windBoost) period = period / (static_cast<float>(WindBoostLevel()) + 1.0f);
  return period;
}

float Fabric::WindPartFactor() const {
  return 1.0f + kWindPartStep * static_cast<float>(WindBoostLevel());
}

const engine::Template* Fabric::PartTemplate(int level) const {
  int entry = MapID() - 1;
  if (entry < 0 || entry >= static_cast<int>(candyObjs.size())) return nullptr;
  const auto& parts = candyObjs[static_cast<std::size_t>(entry)].candyObjs;
  if (level < 1 || level > static_cast<int>(parts.size())) return nullptr;
  const engine::Template& part = parts[static_cast<std::size_t>(level - 1)];
  // The result points into `candyObjs`, and CreateCandyPart compares such addresses to spot a
  // change of template, so that list must not be resized while the line runs. An empty entry
  // counts as no template.
  return part ? &part : nullptr;
}

void Fabric::ResetPart(engine::SceneObject& part) {
  // A reused part would otherwise keep the speed of its last fall, and the push in SpawnPart would
  // add to it.
  if (auto* body = part.GetComponent<engine::RigidBody>()) body->velocity = {};
}

void Fabric::SpawnPart(const engine::Template& made, engine::SceneObject& slot, float advance) {
  engine::SceneObject& part = parts_.Take(made, object().scene());
  // The part is centred on the piece cut off: an advance of 1.5 puts it 5 - 0.75 + 0.1 = 4.35
  // along x from the slot.
  part.transform().SetPosition(
      slot.transform().position() +
      engine::Vec3{(kBladeReach - advance * kSliceShare) + kSpawnGap, 0.0f, 0.0f});
  engine::Vec3 scale = part.transform().localScale();
  // The y scale is set outright, not multiplied, so a reused part takes its new length whatever
  // its last one was; an advance of 1.5 gives 0.75.
  part.transform().SetLocalScale({scale.x, advance * kSliceShare, scale.z});
  float sideways = engine::GetRandom().Range(-1.0f, 1.0f);
  if (auto* body = part.GetComponent<engine::RigidBody>()) {
    body->AddForce({kPartPushX, kPartPushY, sideways});
  }
}

void Fabric::ShowPartValue(double value) {
  if (!plusOneAnim) return;
  engine::SceneObject& popup = partValues_.Take(plusOneAnim, object().scene(), &object());
  // The random shift spreads the popups of slots that drop in the same cut.
  float a = engine::GetRandom().Range(0.75f, 1.25f);
  float b = engine::GetRandom().Range(-0.5f, 1.5f);
  popup.transform().SetLocalPosition(popup.transform().localPosition() + engine::Vec3{a, b, 0.0f});
  std::string text;
  // Decimals shrink as the value grows, to keep the text short: two below 10, one below 100, then
  // the shortened form.
  if (value < 10.0) {
    text = "+$" + engine::FormatFixed(value, 2, engine::GetCulture());
  } else if (value < 100.0) {
    text = "+$" + engine::FormatFixed(value, 1, engine::GetCulture());
  } else {
    text = fmt::format("+{}", CurrencyManager::CountToStr(value));
  }
  if (auto* label = popup.GetComponentInChildren<engine::TextLabel>(true)) label->SetText(text);
  partValues_.GiveAfter(popup, kPopupLife);
}

}  // namespace game
