#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace game {

class Spinner;

// One spinner slot beside the line. It owns at most one spinner object for the whole scene:
// emptying the slot hides it, filling it again shows it with a new level.
class SpinnerPlace : public engine::Component {
 public:
  // The seconds between a keep-it copy's drop-in and its offer.
  static constexpr float kKeepItWait = 2.0f;

  // The slot holds a spinner in play.
  bool _filled = false;
  engine::Template spinnerPrefab;
  // Empty until the first fill, then kept.
  engine::Ref<engine::SceneObject> spinner;
  // The plain look, and the look of the special map.
  engine::Ref<engine::SceneObject> basicPlace;
  engine::Ref<engine::SceneObject> advPlace;

  // Fills the slot and drops the spinner in; a copy that is not mergeable opens the keep-it
  // offer two seconds later.
  void AddSpinner(int level, bool mergable);
  void RemoveSpinner();
  bool IsFilled() const { return _filled; }
  engine::Routine KeepIt();

  // The slot's spinner; null before the first fill.
  Spinner* GetSpinner() const;

 protected:
  void OnFirstFrame() override;
};

}  // namespace game
