#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"

namespace game {

// The tasks panel's countdown to the next draw, as "HH:MM:SS".
class TasksMenu : public engine::Component {
 public:
  engine::Ref<engine::Text> cooldownText;

  // Total hours (no day part), minutes and seconds, two digits at least; a span below zero
  // shows zeros.
  static std::string CountdownText(engine::TimeSpan left);

 protected:
  void OnFrame() override;

 private:
  // The whole second last shown, so that an unchanged countdown writes no text.
  std::optional<long long> shownSeconds_;
};

}  // namespace game
