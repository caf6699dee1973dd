#pragma once

#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/services/Device.h"
#include "engine/services/ServicesStartup.h"

namespace game {

// The loading scene's controller: once the publisher's services have started it counts the
// launch, seeds the offer dates, chooses the language and loads the game scene.
class LoadingSceneManager : public engine::Component {
 public:
  static constexpr int kGameSceneIndex = 1;

  bool startInit = false;
  float timer = 0.3f;

  // Subscribes to the services' start-up once.
  void Check();
  void OnInitFinished(const engine::ServicesInitResult& result);
  engine::Routine GetLocaleDataAndStart();

  // The locale code stored for a system language while no language has been chosen.
  static std::string_view CodeForSystemLanguage(engine::SystemLanguage language);

 protected:
  void OnFrame() override;

 private:
  static void SeedDateIfEmpty(std::string_view key);
  static void SelectStoredLocale();
};

}  // namespace game
