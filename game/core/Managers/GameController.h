#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Config/Config.h"
#include "game/core/Managers/CombineUpgradePlan.h"

namespace game {

class Fabric;
class SpinnerPlace;

// The hub of the game scene: the current and highest map, the configuration records, the boost
// flags, the links to the line and the interface, and the scene's ordered start-up and frame.
class GameController : public engine::Component {
 public:
  static constexpr int kMapCount = 12;

  static engine::Ref<GameController> instance;

  // Scene links, set by the scene builder.
  std::vector<engine::Ref<SpinnerPlace>> spinnerPlaces;
  std::vector<std::shared_ptr<engine::Material>> planeMats;
  engine::Ref<engine::ShapeRenderer> planeMR;
  engine::Ref<Fabric> fabric;
  engine::Template particle;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::SceneObject> spinnerArrow;
  engine::Ref<engine::SceneObject> sellArrow;
  engine::Ref<engine::SceneObject> mergeArrow;
  engine::Ref<engine::SceneObject> upgradeArrow;
  engine::Ref<engine::SceneObject> candyArrow;
  engine::Ref<engine::SceneObject> factoryArrow;
  engine::Ref<engine::SceneObject> speedUpAnim;
  engine::Ref<engine::SceneObject> autoSellButton;
  engine::Ref<engine::SceneObject> candyProgressBar;
  engine::Ref<engine::Text> candyNeedText;
  engine::Ref<engine::Slider> candyNeedSlider;
  engine::Ref<engine::Image> powerBar;
  engine::Ref<engine::Image> powerBarBlack;
  engine::Ref<engine::SceneObject> changeCandyButton;
  engine::Ref<engine::SceneObject> changeMapButton;
  engine::Ref<engine::Text> nextCandyText;
  engine::Ref<engine::Text> mapText;
  engine::Ref<engine::Text> incomeTextUI;
  engine::Ref<engine::SceneObject> fullMergeObj;
  engine::Ref<engine::SceneObject> autoSellActiveText;
  engine::Template platBoxPrefab;
  engine::Ref<engine::SceneObject> keepItObj;
  engine::Ref<engine::SceneObject> autoTapActiveObj;
  engine::Ref<engine::SceneObject> fillTruckButton;
  engine::Ref<engine::SceneObject> factoriesButton;
  engine::Ref<engine::SceneObject> candiesButton;
  engine::Ref<engine::SceneObject> upgradesButton;
  engine::Ref<engine::SceneObject> combineUpgradeButton;
  engine::Ref<engine::SceneObject> blackCandies;
  engine::Ref<engine::SceneObject> newTaskObj;
  engine::Ref<engine::SceneObject> taskCompletedObj;

  // State.
  int startLevel = 1;
  int tapCount = 0;
  float tapTimer = 0.0f;
  bool tapBoost = false;
  bool windBoost = false;
  bool mergeArrowCompleted = false;
  int firstStart = 0;
  int firstAdd = 0;
  float showSpeedUpTimer = 10.0f;
  bool autoSellActive = false;
  bool mergeLocked = false;
  std::array<float, 5> candyNeeds{1500.0f, 3e5f, 4.5e8f, 6e10f, 1.2e17f};
  int candyLevel = 1;
  int mapID = 1;
  int maxMapID = 1;
  float addIncomeTimer = 1.0f;
  std::array<int, kMapCount> candyLevelsOfMaps{};
  bool isAndroid = false;
  float richestCount = 7.8881265e9f;
  float richestTimer = 1.0f;
  bool autoTapActive = false;
  Config::SpinBaseConfig baseConfig;
  Config::AmountConfig amountConfig;
  Config::AdConfig adConfig;
  int spinCharSkinID = 0;
  int bladeSkinID = 0;
  int spinCharSkinIDNextToUnlock = 0;
  std::string currentCohort = "Default";
  int windBoostLevel = 0;
  bool showCandiesBlack = false;
  bool settedChill = false;
  int combineUpgradeState = 0;
  double combineUpgradeAmount = 0.0;

  // Registration: the first live controller of a scene is the instance; a second destroys its
  // own object.
  void CreateInstance();
  void SetChillStart();
  engine::Routine ButtonOpen(engine::Ref<engine::SceneObject> obj, float first);

  // Keys and stored doubles.
  std::string StrWithMap(std::string_view key) const;
  static std::string StrWithMapID(std::string_view key, int id);
  static void WriteStoredDouble(std::string_view key, double value);
  static double ReadStoredDouble(std::string_view key, double defaultValue);

  // The entry of a per-map list (floors, box looks) that a map shows: map m uses entry m - 1,
  // except that with `spaceLevelOnTwoEnabled` maps 2 and 5 swap their looks.
  static int MapLookEntry(int map, bool spaceLevelOnTwoEnabled);

  // The analytics trio sent with most events: "Map", "ElapsedTime", "CohortName".
  engine::AnalyticsProperties PropertyTrio() const;
  // The trio with an event's own properties between "Map" and "ElapsedTime".
  engine::AnalyticsProperties PropertyTrio(const engine::AnalyticsProperties& afterMap) const;

  // Maps. Each operation re-checks at the click (range, balance, no reload pending) and ends in a
  // reload of the game scene.
  void OpenNewMap();
  void ChangeMap(int id);
  void IncMap();
  void DesMap();
  void ChangeCandy();
  // The current map's stored income per second.
  double GetMapIncome() const;
  // The best stored income per second among maps 1 to 10.
  double FindMaxIncomeMap() const;
  // Credits the other opened maps' income once and floats its sum.
  void AddMapIncomes();
  void ResetIncomeText(engine::Vec3 rest);
  // The stored price of opening `map`, or its default amount.
  static double MapUnlockPrice(int map);

  // Candy progression and the combined upgrade.
  void SetCandyLevel(int candyLevel_);
  void SetCombineUpgradeAmount();
  // The combined upgrade button's click: runs the next step when the balance covers it.
  void CombineUpgradeClick();
  void UpdateProgressPanel();

  // Box sale: the entry (a platinum box opens its popup instead), the direct sale, and the
  // routine that unlocks the button after it.
  void SellBox(engine::Ref<engine::Button> button);
  void SellBoxDirectly(engine::Ref<engine::Button> button);
  engine::Routine ActivateButton(engine::Ref<engine::Button> button);

  // Spinner economy.
  bool CanAddSpinner() const;
  // -1 adds a spinner of `startLevel`; false when no slot is free.
  bool AddSpinner(int addLevel);
  // With `isAsk` only tells whether a pair exists; else starts the merge of the first pair,
  // false when there is none or a merge is moving.
  bool MergeSpinner(bool isAsk);
  void FullMerge();
  bool AvailableForKeepIt(int lvl) const;
  void BuyCapacity();
  void BuyIncome();
  void SaveSpinners();
  void IsFullCheck();

  // Skins. A choice is stored with a Prefs operation and shown by the matching apply.
  static constexpr int kCharSkinCount = 9;
  static constexpr int kBladeSkinCount = 3;
  void SetNextSpinnerCharSkinToUnlock();
  void SetNextSpinnerCharSkinToBuyable();
  void SetSpinnerCharSkin();
  void SetBladeSkin();
  static void SetSpinnnerCharSkinPrefs(int id);
  static void SetBladeSkinPrefs(int id);
  // The stored state keys, "CharSkinState_<id>" and "BladeSkinState_<id>".
  static std::string CharSkinStateKey(int id);
  static std::string BladeSkinStateKey(int id);
  // The chosen skins as the scene shows them: an id outside its range shows skin 0.
  int ShownSpinCharSkinID() const;
  int ShownBladeSkinID() const;

  // Timed offers (GameControllerOffers.cpp). Auto-tap: limitless at every start; a claimed
  // offer stores "AutoTapFinishDate" and ends auto-tap two minutes later.
  void SetAutoTap(bool limitless);
  engine::Routine AutoTapFinish(double second);
  // Auto-sale: the first start's offer shows after `first` seconds, its video option `second`
  // seconds later; a purchase turns auto-sale on for the map.
  engine::Routine AutoSellOpen(float first, float second);
  void BuyAutoSell();
  // The one-time new-task hint, ten seconds into the start.
  engine::Routine NewTaskShow();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // What the progress panel aims at. Its price is read from the store, and the texts written,
  // only when the goal changes, so that the frame neither reads the store's texts nor allocates.
  struct ProgressGoal {
    bool nextFactory = false;
    int candyLevel = 0;
    int maxMapID = 0;
    int language = 0;  // the localization's selection version
    bool operator==(const ProgressGoal&) const = default;
  };

  // Creation steps.
  void SetDisplay();
  void ReadMaps();
  void SetMapText();
  void FetchConfigs();

  // Start-up steps.
  void SendLevelEvents();
  void SendLaunchEvents();
  void SetFirstRunDefaults();
  void ContinueLaterStart();
  void StoreFirstCandySlot();
  void HideRevealedButtons();
  void SetFloorMaterial();
  void ReadCandyLevelsOfMaps();
  void RebuildCapacity();
  void RestoreSpinners();
  void RestoreLineValues();
  // With the shop switched on: the skin states, once per installation.
  void SeedSkinStates();

  // The later start's auto-sale step (GameControllerOffers.cpp).
  void ContinueAutoSell();

  // Spinner economy steps.
  SpinnerPlace* FirstFreePlace() const;
  // Maps 1 and 2 with `easyFirstLevel` raise the part value faster.
  bool IsEasyMap() const;
  void CompleteMerge(SpinnerPlace& kept, SpinnerPlace& moved, int level);
  void CompleteMergeBeforeReload();
  void ShowMergeHint(bool found, bool isAsk);
  void SpawnMergeParticle(engine::Vec3 at);
  void PlayMergeHaptic();
  bool HasFullRow() const;
  bool HoldsKeepItCopy() const;
  std::string SpinnerKey(int level) const;

  // Map steps.
  static double Balance();
  static bool MapLoadPending();
  static void ReloadGameScene();
  void SeedNewMap(int map, double a);
  void StepMap(int by);
  void FloatIncomeText(double sum);

  // Progress panel steps.
  void SetProgressGoal(const ProgressGoal& goal);
  void ShowNextFactory(double balance);
  void ShowNextCandy(double balance);
  void SetProgressSlider(double balance);
  std::string NextCandyUnlockKey() const;
  CombineUpgradePlan::Slots CandySlots() const;
  static void RunCombineCall(Fabric& line, const CombineUpgradePlan::Call& call);

  // Frame steps.
  void UpdateFillTruckButton();
  void CopyWindBoostToLine();
  void StampLastVisit();
  void AdvanceTimers();
  void StepWorldRank();
  bool IsPointerOverInterface() const;
  void UpdatePowerBar();
  void RegisterTap();
  void PlayTapHaptic();
  void DecayTapMeter();
  void KeepAutoTapBoost();

  // The pair whose merge move is running, so that a scene reload can still complete it.
  engine::Ref<SpinnerPlace> mergeKept_;
  engine::Ref<SpinnerPlace> mergeMoved_;
  int mergeLevel_ = 0;
  // Where the floating income label rests between two credits.
  std::optional<engine::Vec3> incomeTextRest_;
  std::optional<ProgressGoal> progressGoal_;
  double progressPrice_ = 0.0;
  // The end routine of the latest auto-tap claim; a new claim replaces it.
  engine::RoutineHandle autoTapFinish_;
};

}  // namespace game
