// The sale of the front box: the credit, the queue and lid animation, the closed box's flight
// and the recycling of the front box as the next box type.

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

constexpr float kBoxChangeShift = 0.35f;
constexpr float kBoxChangeMin = 0.3f;
constexpr float kBoxChangeMax = 1.15f;
// The queue settles this long after the front box is out.
constexpr float kQueueLag = 0.25f;
// A distance added to each part's own x, whereas kFrontBoxExitX is the local x at which the front
// box ends up.
constexpr float kPartSlide = 4.6f;
constexpr float kFrontBoxExitX = 6.0f;
constexpr float kGainLife = 1.0f;

// The lid rises a little, slams down onto the box and goes back up; the closed box it leaves
// flies to the warehouse, shrinking.
constexpr float kLidLiftY = 1.15f;
// The lid runs on its own clock, whatever the cutting speed: 0.8 s up and 0.3 s down, so the
// closed box leaves after about 1.1 s and is stored 0.4 s later.
constexpr float kLidLiftTime = 0.8f;
constexpr float kLidSlamY = -0.7f;
constexpr float kLidSlamTime = 0.3f;
constexpr float kLidRestY = 1.5f;
constexpr float kLidRestTime = 0.25f;
constexpr float kClosedBoxFlight = 0.4f;
constexpr float kClosedBoxScale = 0.75f;
constexpr float kClosedBoxShrink = 0.2f;

constexpr int kBonusChance = 50;
constexpr int kBonusWaitFrom = 70;
constexpr int kBonusWaitTo = 90;

constexpr std::string_view kPartTag = "CandyPart";
constexpr std::string_view kMainCanvasTag = "MainCanvas";

void SetLabel(const engine::Ref<engine::TextLabel>& label, std::string text) {
  if (engine::TextLabel* target = label.get()) target->SetText(std::move(text));
}

// A missing object reads as the local origin.
engine::Vec3 LocalPosition(const engine::Ref<engine::SceneObject>& object) {
  engine::SceneObject* target = object.get();
  return target != nullptr ? target->transform().localPosition() : engine::Vec3{};
}

}  // namespace

// Faster cutting shortens the change, within limits. A period of 1.0 gives 0.65 s, 0.5 would give
// 0.15 and is raised to 0.3, and 2.0 would give 1.65 and is cut to 1.15.
float Fabric::GetBoxChangeDuration(float cutPeriod) {
  return std::clamp(cutPeriod - kBoxChangeShift, kBoxChangeMin, kBoxChangeMax);
}

// Starts every part of the sale at once and returns while the animations still run. The credit and
// counters are settled here, but the queue's order changes only when the front box has slid out
// and RecycleFrontBox is called.
void Fabric::SellBox() {
  double amount = CreditSoldBox();
  float duration = GetBoxChangeDuration(cutTimerBase);
  std::shared_ptr<SellBoxSteps> steps = NewSaleSteps();
  if (!boxes.empty()) {
    if (engine::SceneObject* last = boxes.back().get()) {
      // Noted before AdvanceQueue starts to move the boxes. The recycled front box is put at this
      // spot later, when the last box has already left it.
      steps->lastBoxPos = last->transform().position();
    }
  }
  AdvanceQueue(duration + kQueueLag);
  // Stays true until RecycleFrontBox clears it at the end of the front box's slide.
  move = true;
  SlideParts(*steps, duration);
  ShowGain(amount);
  // Emptied only after CreditSoldBox has read it; the popup works from the returned amount.
  boxValue = 0.0;
  CloseLid();
  ShipFrontBox(steps, duration);
  if (fullWarn) CountFullBox();
  fullWarn = false;
  Show(fullWarning, false);
  CountSale();
}

double Fabric::CreditSoldBox() {
  double amount = boxValue;
  // For a box worth 200, a bonus box pays 400 and a platinum box 1000 if its reward was earned. A
  // platinum box without the reward pays the plain 200.
  if (currentBoxType == BoxType::Bonus) amount = boxValue * 2.0;
  if (currentBoxType == BoxType::Plat && getRewardForPlat) amount = boxValue * 5.0;
  // Cleared after every sale, so a reward earned for one box never pays another.
  getRewardForPlat = false;
  if (GameManager* session = GameManager::instance.get()) {
    session->CurrencyCollected(amount, false, engine::Vec3{});
  }
  return amount;
}

void Fabric::AdvanceQueue(float duration) {
  // Runs from the back down to index 1, so each box reads its neighbour's place before that
  // neighbour is sent off. The front box is left to ShipFrontBox. With four boxes i takes 3, 2 and
  // 1; with none or one the body never runs.
  for (std::size_t i = boxes.size(); i-- > 1;) {
    engine::SceneObject* box = boxes[i].get();
    if (box != nullptr) engine::LocalMove(*box, LocalPosition(boxes[i - 1]), duration);
  }
}

std::shared_ptr<Fabric::SellBoxSteps> Fabric::NewSaleSteps() {
  // A count above one means the callback of an earlier sale still holds these steps. Clearing them
  // would take away its parts and position, so that sale keeps its object and this one gets a new
  // one. Otherwise the old object and its vector's memory are used again.
  if (saleSteps_ == nullptr || saleSteps_.use_count() > 1) {
    saleSteps_ = std::make_shared<SellBoxSteps>();
  }
  saleSteps_->lastBoxPos = {};
  saleSteps_->parts.clear();
  return saleSteps_;
}

void Fabric::SlideParts(SellBoxSteps& steps, float duration) {
  engine::Scene& scene = object().scene();
  int found = 0;
  // Every part carries a body: the scene's live bodies are the shown parts, in scene order,
  // without a search through the scene.
  const engine::ComponentList<engine::RigidBody> bodies = scene.Live<engine::RigidBody>();
  steps.parts.reserve(bodies.size());
  for (engine::RigidBody* body : bodies) {
    engine::SceneObject* part = &body->object();
    if (part->tag() != kPartTag) continue;
    // Listed before the limit is checked, so the list can include parts that are destroyed just
    // below. RecycleFrontBox therefore tests each reference before giving the part back.
    steps.parts.emplace_back(*part);
    // The first kMaxAnimatedParts parts slide with the box; the rest are removed at once, which
    // bounds the number of tweens.
    if (++found > kMaxAnimatedParts) {
      scene.Destroy(*part);
      continue;
    }
    engine::LocalMoveAxis(*part, engine::Axis::X, part->transform().localPosition().x + kPartSlide,
                          duration);
  }
}

void Fabric::ShowGain(double amount) {
  if (!gainMoneyAnim) return;
  // The popup comes from a pool and goes back after kGainLife, so its text must be set on every
  // use or it could show an earlier sale's gain.
  engine::SceneObject& popup = gains_.Take(gainMoneyAnim, object().scene(), &object());
  if (auto* label = popup.GetComponentInChildren<engine::TextLabel>(true)) {
    label->SetText(CurrencyManager::CountToStr(amount));
  }
  gains_.GiveAfter(popup, kGainLife);
}

// First link of a chain: each tween's completion calls the next step, from here to SlamBoxCloser,
// ShipClosedBox and StoreClosedBox. The callbacks hold a reference to the line instead of this and
// test it, so the chain simply ends if the line is gone.
void Fabric::CloseLid() {
  engine::SceneObject* lid = boxCloser.get();
  if (lid == nullptr) return;
  engine::Ref<Fabric> line(*this);
  engine::LocalMoveAxis(*lid, engine::Axis::Y, kLidLiftY, kLidLiftTime).OnComplete([line] {
    if (Fabric* self = line.get()) self->SlamBoxCloser();
  });
}

void Fabric::SlamBoxCloser() {
  engine::SceneObject* lid = boxCloser.get();
  if (lid == nullptr) return;
  engine::Ref<Fabric> line(*this);
  engine::LocalMoveAxis(*lid, engine::Axis::Y, kLidSlamY, kLidSlamTime).OnComplete([line] {
    if (Fabric* self = line.get()) self->ShipClosedBox();
  });
}

void Fabric::ShipClosedBox() {
  if (engine::SceneObject* lid = boxCloser.get()) {
    engine::LocalMoveAxis(*lid, engine::Axis::Y, kLidRestY, kLidRestTime);
  }
  engine::SceneObject* shipped = closedBox.get();
  if (shipped == nullptr) return;
  shipped->SetActive(true);
  // Kept for StoreClosedBox, which puts the same object back here for the next sale.
  engine::Vec3 start = shipped->transform().position();
  WarehouseBoxes* warehouse = WarehouseBoxes::instance.get();
  // With no warehouse the goal is the start, so the box stays in place but the tween still
  // completes and hides it.
  engine::Vec3 goal = warehouse != nullptr ? warehouse->GetPositionOfNewOpeN() : start;
  engine::Ref<Fabric> line(*this);
  engine::Move(*shipped, goal, kClosedBoxFlight).OnComplete([line, start] {
    if (Fabric* self = line.get()) self->StoreClosedBox(start);
  });
  engine::Scale(*shipped, engine::Vec3::One() * kClosedBoxScale, kClosedBoxShrink);
}

void Fabric::StoreClosedBox(engine::Vec3 startPosition) {
  // The warehouse is told on arrival, before the test for the closed box.
  if (WarehouseBoxes* warehouse = WarehouseBoxes::instance.get()) warehouse->Open();
  engine::SceneObject* shipped = closedBox.get();
  if (shipped == nullptr) return;
  shipped->transform().SetPosition(startPosition);
  shipped->SetActive(false);
}

void Fabric::ShipFrontBox(const std::shared_ptr<SellBoxSteps>& steps, float duration) {
  if (boxes.empty()) return;
  engine::SceneObject* front = boxes.front().get();
  if (front == nullptr) return;
  engine::Ref<Fabric> line(*this);
  // The callback shares ownership of the steps, which keeps the parts and the position alive until
  // the slide ends. This is also what NewSaleSteps detects through the use count.
  engine::LocalMoveAxis(*front, engine::Axis::X, kFrontBoxExitX, duration)
      .OnComplete([line, steps] {
        if (Fabric* self = line.get()) self->RecycleFrontBox(*steps);
      });
}

// Ends the sale after the slide: the parts go back to their pool and the front box joins the end
// of the queue, so A, B, C becomes B, C, A.
void Fabric::RecycleFrontBox(const SellBoxSteps& steps) {
  partCount = 0;
  move = false;
  for (const auto& part : steps.parts) {
    if (engine::SceneObject* sold = part.get()) parts_.Give(*sold);
  }
  if (boxes.empty()) return;
  // A copy of the reference, since erase removes the element it came from.
  engine::Ref<engine::SceneObject> front = boxes.front();
  boxes.erase(boxes.begin());
  boxes.push_back(front);
  // Holds the last number handed out, and has to advance before DrawBoxType prints it.
  boxCountTemp = engine::AddSaturating(boxCountTemp, 1);
  if (engine::SceneObject* box = front.get()) {
    box->transform().SetPosition(steps.lastBoxPos);
    DrawBoxType(*box);
  }
  engine::SceneObject* next = boxes.front().get();
  const Box* nextBox = next != nullptr ? next->GetComponent<Box>() : nullptr;
  // CreditSoldBox multiplies by this type, so it must follow the box now in front.
  if (nextBox != nullptr) currentBoxType = nextBox->_type;
}

// Picks the type in order of priority: platinum if available, basic while the special timer is not
// below zero, then a roll for a bonus box. The platinum branch returns early and leaves the number
// label as it was.
void Fabric::DrawBoxType(engine::SceneObject& box) {
  Box* drawn = box.GetComponent<Box>();
  if (drawn == nullptr) return;
  if (AvailableForPlatBox()) {
    drawn->SetSpecial(BoxType::Plat);
    // The wait for the next platinum box counts from this draw, not from its sale.
    WriteStoredDate("PlatBoxDate", engine::GetClock().Now());
    return;
  }
  if (specialBoxTimer >= 0.0f) {
    drawn->SetSpecial(BoxType::Basic);
  } else if (engine::GetRandom().Range(0, 100) > kBonusChance) {
    drawn->SetSpecial(BoxType::Bonus);
    specialBoxTimer = static_cast<float>(engine::GetRandom().Range(kBonusWaitFrom, kBonusWaitTo));
  }
  SetLabel(drawn->boxNumber, fmt::format("#{}", boxCountTemp));
}

bool Fabric::AvailableForPlatBox() const {
  const GameController* controller = GameController::instance.get();
  if (controller == nullptr || !controller->baseConfig.platBoxEnabled) return false;
  // With no stored date there is no wait, and only the availability of a rewarded video decides.
  if (std::optional<engine::DateTime> last = ReadStoredDate("PlatBoxDate")) {
    double seconds = (engine::GetClock().Now() - *last).TotalSeconds();
    if (seconds < static_cast<double>(controller->adConfig.platinumBoxDelay)) return false;
  }
  return engine::GetAds().IsRewardedVideoAvailable();
}

// Numbers the queue onward from the boxes already sold. With 10 sold and three queued the labels
// are #11, #12 and #13, and the next recycled box gets #14.
void Fabric::SetBoxNumbers() {
  boxCountTemp = boxCount;
  for (const auto& queued : boxes) {
    engine::SceneObject* box = queued.get();
    if (box == nullptr) continue;
    boxCountTemp = engine::AddSaturating(boxCountTemp, 1);
    if (auto* label = box->GetComponentInChildren<engine::TextLabel>(true)) {
      label->SetText(fmt::format("#{}", boxCountTemp));
    }
  }
}

void Fabric::CountFullBox() {
  if (StatManager* stats = StatManager::instance.get()) stats->UpdateStat(StatType::FULLBOX, 1);
  engine::Store& store = engine::GetStore();
  // Saturating addition holds the counter at its limit; wrapping to a negative number would put
  // every challenge out of reach again.
  int n = engine::AddSaturating(store.GetInt("SellFullBoxCount", 0), 1);
  store.SetInt("SellFullBoxCount", n);
  CheckChallenge(n, BoxChallenges::FullBoxChallengeCounts, BoxChallenges::FullBoxChallengeIds,
                 true);
}

void Fabric::CountSale() {
  boxCount = engine::AddSaturating(boxCount, 1);
  engine::GetStore().SetInt("SellBoxCount", boxCount);
  CheckChallenge(boxCount, BoxChallenges::BoxChallengeCounts, BoxChallenges::BoxChallengeIds,
                 false);
}

// Grants the first challenge in the list whose count is reached and whose key is still unset, then
// stops. If two are due together, the second waits for the next call with these lists.
void Fabric::CheckChallenge(int n, const std::array<int, 9>& counts, const std::array<int, 9>& ids,
                            bool fullAward) {
  engine::Store& store = engine::GetStore();
  for (std::size_t p = 0; p < counts.size(); ++p) {
    std::string key = fmt::format("Challenge_{}", ids[p]);
    if (n < counts[p] || store.GetInt(key, 0) != 0) continue;
    engine::GetAds().NotifyRewardedButtonShown("Achivement");
    const GameController* controller = GameController::instance.get();
    double best = controller != nullptr ? controller->FindMaxIncomeMap() : 0.0;
    // The award is 20 to 30 times the best map's income, or zero without a controller.
    double award = best * static_cast<double>(engine::GetRandom().Range(20.0f, 30.0f));
    if (achievementPrefab) {
      engine::Scene& scene = object().scene();
      engine::SceneObject& popup =
          achievementPrefab.Instantiate(scene, scene.FindByTag(kMainCanvasTag));
      if (auto* challenge = popup.GetComponentInChildren<Achivement>(true)) {
        challenge->Init(ids[p], award, false, counts[p], fullAward);
      }
    }
    // Marks the challenge as granted so that later sales pass over it.
    store.SetInt(key, 1);
    return;
  }
}

}  // namespace game
