#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "game/floor/BoxType.h"
#include "game/floor/CandyObjs.h"

namespace game {

class CandyBase;

// The candy production line of the current map. One to three candy slots ride on the belt; at
// every cut each slot drops one part into the front box. The spinners and the income upgrade
// set its cut period and part value; the controller and the boosters set its flags.
class Fabric : public engine::Component {
 public:
  // Box capacity in parts.
  int _partLimit = 10;
  // Highest unlocked candy level of the map.
  int _candyLevel = 1;
  // Texture offset of the belt: seconds of production.
  float _offset = 0.0f;
  // Throttle of the part-value popups.
  float _pOneTimer = 0.1f;
  // Seconds to the next cut.
  float _cutTimer = 1.5f;
  // Cut period in seconds; never below kMinCutTimerBase while the line runs.
  float cutTimerBase = 1.5f;
  // Local position of the slot objects at the last cut.
  engine::Vec3 candyStart;
  // Part templates, entry k for map k + 1, each by candy level.
  std::vector<CandyPartObjs> candyObjs;
  // The box queue, front box first.
  std::vector<engine::Ref<engine::SceneObject>> boxes;
  // A box change is running or a full box waits: production paused.
  bool move = false;
  // Parts in the front box.
  int partCount = 0;
  // The belt.
  engine::Ref<engine::ShapeRenderer> bantMR;
  // Value of the parts in the front box.
  double boxValue = 0.0;
  // Base value of one part: the single-precision 0.1 widened.
  double candyPartValue = static_cast<double>(0.1f);
  bool tapBoost = false;
  // The front box reached the limit.
  bool fullWarn = false;
  // Production runs.
  bool started = false;
  bool autoSellActive = false;
  // Boxes sold on all maps.
  int boxCount = 0;
  // Number written on the last labelled box.
  int boxCountTemp = 0;
  // Slot objects and their candy components, slot 0 first, same length (1 to 3).
  std::vector<engine::Ref<engine::SceneObject>> candies;
  std::vector<engine::Ref<CandyBase>> candyBases;
  // Slot 0's object.
  engine::Ref<engine::SceneObject> candy;
  // How a further slot is made: a copy of `candy` (the engine has no object copy of its own).
  engine::Template candyCopy;
  // The part template used by the last cut.
  engine::Template candyPart;
  // The active blade.
  engine::Ref<engine::SceneObject> knife;
  // Part-value popup with a text label among its children.
  engine::Template plusOneAnim;
  // Box-value popup of a sale.
  engine::Template gainMoneyAnim;
  // Shown while a full box waits.
  engine::Ref<engine::SceneObject> fullWarning;
  // Challenge popup.
  engine::Template achievementPrefab;
  // Part count and limit above the box.
  engine::Ref<engine::TextLabel> limitText;
  // The line's income rate.
  engine::Ref<engine::TextLabel> incomeValue;
  // The sell button in use, picked from the two variants by the bottom menu.
  engine::Ref<engine::Button> sellButton;
  engine::Ref<engine::Button> sellButtonBig;
  engine::Ref<engine::Button> sellButtonTop;
  // Seconds until bonus boxes may be drawn.
  float specialBoxTimer = 40.0f;
  BoxType currentBoxType = BoxType::Basic;
  engine::Ref<engine::SceneObject> candiesUIMenu;
  // The platinum reward was earned for the front box.
  bool getRewardForPlat = false;
  // Shown on one map only.
  engine::Ref<engine::SceneObject> plane5;
  // The blade stroke of the current cycle has started.
  bool cutted = false;
  // The blade models, one per blade skin id.
  std::vector<engine::Ref<engine::SceneObject>> blades;
  // Lid and closed box of the sale.
  engine::Ref<engine::SceneObject> boxCloser;
  engine::Ref<engine::SceneObject> closedBox;
  bool windBoost = false;
  // The part value grows by 1.2 per level instead of linearly.
  bool candyValueDecrase = false;

  // Unlock rows of the candies panel find the line by this tag.
  static constexpr std::string_view kTag = "Fabric";
  static constexpr int kMaxSlots = 3;
  static constexpr int kMaxCandyLevel = 3;

  static constexpr float kMinCutTimerBase = 0.08f;
  static constexpr float kMinCutTimer = 0.055f;
  // The sale animates at most this many parts and destroys the rest at once.
  static constexpr int kMaxAnimatedParts = 249;

  void AddCapacity(int i);
  int GetCandyCount() const;
  double GetCandyPartValue(const CandyBase& cb) const;
  // Income per second: the rate label's figure (tap and wind as they stand), the tap-boosted
  // figure that prices use, and the plain figure stored as the map's income.
  double GetCalcValue() const;
  double GetCalcValueWithBoost() const;
  double GetCalcValueWithoutBoost() const;

  // Start-time restore: part value, cut period, auto-sell flag and the boxes sold so far.
  void RestoreStartValues();
  // Labels the queued boxes "#" + (sold + 1), (sold + 2), ... from the front.
  void SetBoxNumbers();
  // Sells the front box: credit, animation, recycle, counts.
  void SellBox();
  bool AvailableForPlatBox() const;
  // Makes blades[id] the active blade.
  void SetBladeSkin(int id);
  // Candy slots and types. Each purchase pays at once, stores its keys, prices the next step
  // from the income after it and refreshes the upgrade buttons and the candies panel. They do
  // not look at the balance: the buttons that offer them do (CanAddCandy, CanUpgradeCandy).
  // One more slot object of the given candy type.
  void AddCandyObject(int type);
  // Buys the next slot; a fourth is refused.
  void AddCandy();
  // Raises slot `candyNo` by one type; refused for a slot that does not exist or a type above
  // the map's unlocked one.
  void UpgradeCandy(int candyNo);
  // Unlocks the map's next candy type; refused at the last type.
  void IncreaseCandyLevel();
  bool CanAddCandy() const;
  bool CanUpgradeCandy(int candyNo) const;
  // How long the front box takes to leave at a sale, from the cut period.
  static float GetBoxChangeDuration(float cutPeriod);
  // The cut period with the tap boost (a third off) and the wind boost (divided by its level
  // + 1) as they stand, without the cut's floor: the power bar shows this, the cut clamps it.
  float BoostedCutPeriod() const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // What the timed steps of one sale share: where the last queued box stood when the sale
  // began, and the parts the sale collected.
  struct SellBoxSteps {
    engine::Vec3 lastBoxPos;
    std::vector<engine::Ref<engine::SceneObject>> parts;
  };

  // Candy purchase steps.
  double SlotPrice(int slotCount) const;
  double CandyUpgradePrice(int candyNo) const;
  void FillUpgradeRow(int row, double price, int type);
  void SendCandyEvent(const std::string& name, const std::string& detailedName,
                      engine::AnalyticsProperties details) const;

  // First-frame steps.
  void AddFirstSlot();
  void ReadCandyLevel();
  void RestoreSlots();
  void ShowPlane5();

  // Cut-cycle steps.
  void CountDownTimers(float dt);
  void ShowLimit();
  void RaiseCutPeriodToFloor();
  void ShowRate();
  void ScrollBelt(float dt);
  void CarrySlots(float dt);
  void StartBladeStroke();
  void Cut();
  void HandOverFullBox();
  void CreateCandyPart(engine::SceneObject& slot, CandyBase& candyBase);
  void SpawnPart(const engine::Template& made, engine::SceneObject& slot, float advance);
  void ShowPartValue(double value);
  const engine::Template* PartTemplate(int level) const;
  float WindPartFactor() const;
  double SumOverSlots(float period) const;

  // Sale steps.
  double CreditSoldBox();
  void AdvanceQueue(float duration);
  // The last sale's steps once no timed step holds them, emptied (their list keeps its
  // storage), or new ones.
  std::shared_ptr<SellBoxSteps> NewSaleSteps();
  void SlideParts(SellBoxSteps& steps, float duration);
  void ShowGain(double amount);
  void CloseLid();
  void ShipFrontBox(const std::shared_ptr<SellBoxSteps>& steps, float duration);
  void CountFullBox();
  void CountSale();
  void SlamBoxCloser();
  void ShipClosedBox();
  void StoreClosedBox(engine::Vec3 startPosition);
  void RecycleFrontBox(const SellBoxSteps& steps);
  void DrawBoxType(engine::SceneObject& box);
  void CheckChallenge(int n, const std::array<int, 9>& counts, const std::array<int, 9>& ids,
                      bool fullAward);

  // Puts back what play changes in a reused part: the physics step's velocity.
  static void ResetPart(engine::SceneObject& part);

  // What the labels show, so that a frame rewrites a label only when its figures change.
  int shownPartCount_ = -1;
  int shownPartLimit_ = -1;
  double shownRate_ = -1.0;
  // The entry of `candyObjs` that `candyPart` was copied from.
  const engine::Template* candyPartSource_ = nullptr;

  // Cut parts and the money popups, reused instead of made and destroyed. Enough parked parts
  // for the largest box the sale animates; popups for a second of them.
  static constexpr std::size_t kParkedParts = kMaxAnimatedParts + kMaxSlots;
  static constexpr std::size_t kParkedPartValues = 24;
  static constexpr std::size_t kParkedGains = 4;
  engine::ObjectPool parts_{kParkedParts, &ResetPart};
  engine::ObjectPool partValues_{kParkedPartValues};
  engine::ObjectPool gains_{kParkedGains};
  std::shared_ptr<SellBoxSteps> saleSteps_;
};

}  // namespace game
