#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/math/Vector.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;

// Plays a list of actions through the engine's input, as the mouse would: the event system
// then decides what is hit, so a hidden, disabled or covered button is not pressed. Each action
// runs in the first frame whose game time reaches its time, in list order; a pointer action
// waits while an earlier one still holds the pointer, and a wait holds back every later action.
// While an advertising overlay covers the screen it takes the presses, as in the window.
class InputInjector {
 public:
  // An action that found nothing to act on, or a wait that timed out.
  using Report = std::function<void(int line, const std::string& problem)>;
  // Keys that the window's own tools take before the game; returns true for those.
  using KeyFilter = std::function<bool(Key)>;

  InputInjector(std::vector<InputAction> actions, Report report);

  void SetKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

  // Called before the engine steps the frame that ends at game time `frameTime`. With
  // `beginFrame` (no window) the injector starts the input frame itself.
  void Feed(Engine& engine, double frameTime, bool beginFrame);

  // Every action has run and nothing is held any more.
  bool Finished() const;
  int problemCount() const { return problems_; }

 private:
  // A press that lasts: the pointer moves from `from` to `to` and lets go at `releaseAt`.
  struct Gesture {
    int button = 0;
    Vec2 from;
    Vec2 to;
    double startAt = 0.0;
    double releaseAt = 0.0;
  };

  void EndLastFrameKeys(Engine& engine);
  void MoveGesture(Engine& engine, double frameTime);
  // False when the action must wait for a later frame.
  bool TryRun(Engine& engine, const InputAction& action, double frameTime);
  bool RunWait(Engine& engine, const InputAction& action, double frameTime);
  void RunPress(Engine& engine, const InputAction& action, double frameTime);
  void RunKey(Engine& engine, const InputAction& action);
  void RunSkipAd(Engine& engine, const InputAction& action);
  void RunDebugSend(Engine& engine, const InputAction& action);
  std::optional<Vec2> ScreenPointOf(const InputAction& action, const Scene& scene) const;
  void StartGesture(Engine& engine, int button, Vec2 from, Vec2 to, double startAt, double seconds);
  void Fail(const InputAction& action, const std::string& problem);

  static SceneObject* FindShown(const Scene& scene, const std::string& name, int occurrence);
  static std::optional<Vec2> ScreenCentreOf(const SceneObject& object, const Scene& scene);
  static Vec2 CanvasToScreen(Vec2 canvasPoint);
  static bool IsPointerAction(InputActionKind kind);

  std::vector<InputAction> actions_;
  Report report_;
  KeyFilter keyFilter_;
  std::size_t next_ = 0;
  // The time the next relative action counts from: the previous action's time, or the frame
  // in which the previous wait ended.
  double anchor_ = 0.0;
  // The game time at which the action at `next_` became due; set once it is known.
  std::optional<double> nextDueAt_;
  std::optional<Gesture> gesture_;
  bool releasedThisFrame_ = false;
  std::vector<Key> keysToRelease_;
  int problems_ = 0;
};

}  // namespace engine
