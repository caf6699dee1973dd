#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/text/DateTime.h"
#include "game/core/Managers/CurrencyManager.h"
#include "game/core/Managers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Managers/UpgradeManager.h"
#include "game/core/StoredValues.h"
#include "tests/support/TestEngine.h"

namespace {

// Reads the stored "LastVisit" in its first frame, as the offline income does.
class LastVisitReader : public engine::Component {
 public:
  std::optional<engine::DateTime> read;

 protected:
  void OnFirstFrame() override { read = game::ReadStoredDate("LastVisit"); }
};

// The controller stamps "LastVisit" every frame; a component after it in scene order must still
// see the previous run's stamp in its first frame, or the time away would always read zero.
TEST(ControllerFirstFrame, AComponentAfterTheControllerReadsThePreviousRunsLastVisit) {
  const engine::DateTime previousRun = engine::DateTime::FromLocalParts(2026, 3, 13, 20, 0, 0);
  testing_support::TestEngine test;
  engine::GetStore().SetInt("IsFirstStart", 0);
  game::WriteStoredDate("LastVisit", previousRun);
  LastVisitReader* reader = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    scene.CreateObject("GameController").AddComponent<game::GameController>();
    engine::SceneObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<game::GameManager>();
    managers.AddComponent<game::CurrencyManager>();
    managers.AddComponent<game::UpgradeManager>();
    reader = &scene.CreateObject("Offline").AddComponent<LastVisitReader>();
  });
  test.Step();
  ASSERT_TRUE(reader->read.has_value());
  EXPECT_EQ(reader->read->Ticks(), previousRun.Ticks());
  EXPECT_NE(game::ReadStoredDate("LastVisit")->Ticks(), previousRun.Ticks())
      << "the controller's frame has stamped the visit since";
}

}  // namespace
