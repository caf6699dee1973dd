#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/StoredValues.h"
#include "game/floor/CameraController.h"
#include "game/logistics/CallTruck.h"
#include "game/logistics/FillTruckButton.h"
#include "game/logistics/Propeller.h"
#include "game/logistics/Truck.h"
#include "game/logistics/UnlockWindroseButton.h"
#include "game/logistics/WarehouseBoxes.h"
#include "game/logistics/WindrosePlacer.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingHaptics.h"
#include "tests/support/ScriptedAds.h"
#include "tests/support/TestEngine.h"

namespace logistics_test {

constexpr float kFrame = 1.0f / 60.0f;
// Where the scene's camera starts: on the line.
constexpr float kLineViewX = -3.85f;
constexpr float kWindrosePrice = 351.0;

struct LogisticsOptions {
  bool truckEnabled = true;
  bool windroseEnabled = true;
  // Runs after the scene is built and before its first frame, to change the configuration.
  std::function<void(game::GameController&)> configure;
  std::unique_ptr<engine::Store> store = std::make_unique<engine::Store>();
};

// The controller and managers, the camera with its pan controller, arrows and upgrades panel,
// the warehouse, the truck with its buttons and texts, and the windrose with its displays, all
// linked as the game scene links them. Nothing runs until the first Step.
class LogisticsWorld {
 public:
  explicit LogisticsWorld(LogisticsOptions options = {});

  void Step(int frames = 1);
  void Wait(double seconds);
  // Presses the primary pointer at screen x `from`, holds it at `to` for the frames given, and
  // lets go.
  void Drag(float from, float to, int frames);

  testing_support::TestEngine& test() { return *test_; }
  engine::Store& store() { return test_->store(); }
  game::GameController& controller() { return *controller_; }
  game::CurrencyManager& currency() { return *currency_; }
  float CameraX() const { return cameraObject->transform().position().x; }
  void SetCameraX(float x);

  ScriptedAds* ads = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingHaptics* haptics = nullptr;

  engine::SceneObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  game::CameraController* pan = nullptr;
  engine::SceneObject* leftArrow = nullptr;
  engine::SceneObject* rightArrow = nullptr;
  engine::SceneObject* upgrades = nullptr;

  game::WarehouseBoxes* warehouse = nullptr;
  engine::SceneObject* truckSlide = nullptr;

  game::Truck* truck = nullptr;
  engine::SceneObject* truckModel = nullptr;
  engine::SceneObject* cooldown = nullptr;
  engine::TextLabel* truckTimer = nullptr;
  engine::TextLabel* limitText = nullptr;
  engine::TextLabel* bonusText = nullptr;
  engine::Button* fillButton = nullptr;
  game::FillTruckButton* fill = nullptr;
  game::CallTruck* call = nullptr;

  game::WindrosePlacer* windrose = nullptr;
  game::Propeller* propeller = nullptr;
  game::UnlockWindroseButton* unlockPrice = nullptr;
  engine::Text* unlockPriceText = nullptr;
  engine::Button* unlockButton = nullptr;
  engine::Slider* chargingBar = nullptr;
  engine::Text* chargingText = nullptr;
  engine::Slider* activeBar = nullptr;
  engine::TextLabel* incomeText = nullptr;

 private:
  void Build(engine::Scene& scene);
  void BuildCamera(engine::Scene& scene, engine::SceneObject& canvas);
  void BuildTruck(engine::Scene& scene, engine::SceneObject& canvas);
  void BuildWindrose(engine::Scene& scene, engine::SceneObject& canvas);

  LogisticsOptions options_;
  std::optional<testing_support::TestEngine> test_;
  game::GameController* controller_ = nullptr;
  game::CurrencyManager* currency_ = nullptr;
};

}  // namespace logistics_test
