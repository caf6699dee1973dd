/*
 * Turns a list of written actions into pointer, button and key reports on the engine's Input, one
 * Feed per frame. Feed first releases the last frame's keys and moves the running gesture, then
 * runs actions from next_ on until one is not due or has to wait. Presses share one path: RunPress
 * finds the screen point, and StartGesture presses and leaves the release to MoveGesture in a
 * later frame. An action that fails is counted, reported and passed over, so the list goes on.
 */
#include "engine/input/InputInjector.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Frame times are sums of float frame lengths; an action written for 1.0 s is due in the frame
// that ends at 0.99999997 s.
constexpr double kTimeSlack = 1e-6;
constexpr int kPrimaryButton = 0;
constexpr int kSecondaryButton = 1;

Vec2 ScreenSize() {
  const Device& device = GetDevice();
  return {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
}

std::string Describe(const InputAction& action) {
  std::string name = "\"" + action.target + "\"";
  if (action.occurrence > 1) name += " (shown object " + std::to_string(action.occurrence) + ")";
  return name;
}

}  // namespace

InputInjector::InputInjector(std::vector<InputAction> actions, Report report)
    : actions_(std::move(actions)), report_(std::move(report)) {}

void InputInjector::Feed(Engine& engine, double frameTime, bool beginFrame) {
  Input& input = *engine.services().input;
  if (beginFrame) input.BeginFrame();
  EndLastFrameKeys(engine);
  releasedThisFrame_ = false;
  MoveGesture(engine, frameTime);
  while (next_ < actions_.size()) {
    const InputAction& action = actions_[next_];
    // Worked out once and kept while the action waits. A relative 0.5 after an action due at 2.0
    // is due at 2.5.
    if (!nextDueAt_) nextDueAt_ = action.relative ? anchor_ + action.time : action.time;
    if (frameTime + kTimeSlack < *nextDueAt_) return;
    // next_ and nextDueAt_ stay as they are, so the next Feed tries the same action against the
    // same due time.
    if (!TryRun(engine, action, frameTime)) return;
    bool wait = action.kind == InputActionKind::WaitFor || action.kind == InputActionKind::WaitGone;
    // Counting from the due time keeps frame rounding out of a chain of relative actions: one due
    // at 2.0 but run at 2.01 still leaves the next, 0.5 later, due at 2.5.
    anchor_ = wait ? frameTime : *nextDueAt_;
    nextDueAt_.reset();
    ++next_;
  }
}

bool InputInjector::Finished() const {
  return next_ == actions_.size() && !gesture_ && keysToRelease_.empty();
}

void InputInjector::EndLastFrameKeys(Engine& engine) {
  for (Key key : keysToRelease_) engine.services().input->ReleaseKey(key);
  keysToRelease_.clear();
}

void InputInjector::MoveGesture(Engine& engine, double frameTime) {
  if (!gesture_) return;
  Input& input = *engine.services().input;
  double length = gesture_->releaseAt - gesture_->startAt;
  // Share of the way covered: between 1.0 and 3.0, frame time 1.5 gives 0.25. A press without
  // length counts as fully moved, which also avoids dividing by zero.
  double share =
      length > 0.0 ? std::clamp((frameTime - gesture_->startAt) / length, 0.0, 1.0) : 1.0;
  input.SetPointerPosition(gesture_->from +
                           (gesture_->to - gesture_->from) * static_cast<float>(share));
  // A release always comes in a later frame than its press, as a player's does.
  if (frameTime <= gesture_->startAt || frameTime + kTimeSlack < gesture_->releaseAt) return;
  input.ReleaseMouseButton(gesture_->button);
  gesture_.reset();
  // Keeps TryRun from starting another press in this Feed; the next Feed clears it.
  releasedThisFrame_ = true;
}

bool InputInjector::TryRun(Engine& engine, const InputAction& action, double frameTime) {
  // A press in the frame of the previous release would be taken for one click.
  if (IsPointerAction(action.kind) && (gesture_ || releasedThisFrame_)) return false;
  switch (action.kind) {
    case InputActionKind::WaitFor:
    case InputActionKind::WaitGone:
      return RunWait(engine, action, frameTime);
    case InputActionKind::Key:
      RunKey(engine, action);
      return true;
    case InputActionKind::SkipAd:
      RunSkipAd(engine, action);
      return true;
    case InputActionKind::DebugSend:
      RunDebugSend(engine, action);
      return true;
    default:
      RunPress(engine, action, frameTime);
      return true;
  }
}

bool InputInjector::RunWait(Engine& engine, const InputAction& action, double frameTime) {
  const Scene* scene = engine.scenes().active();
  bool shown = scene != nullptr && FindShown(*scene, action.target, action.occurrence) != nullptr;
  bool wanted = action.kind == InputActionKind::WaitFor ? shown : !shown;
  if (wanted) return true;
  // The limit counts from the due time, so a wait due at 2.0 for 3 seconds gives up at 5.0. Giving
  // up still returns true, and the list goes on.
  if (frameTime + kTimeSlack < *nextDueAt_ + action.seconds) return false;
  Fail(action, action.kind == InputActionKind::WaitFor
                   ? Describe(action) + " was not shown within the wait"
                   : Describe(action) + " was still shown at the end of the wait");
  return true;
}

void InputInjector::RunPress(Engine& engine, const InputAction& action, double frameTime) {
  const Scene* scene = engine.scenes().active();
  if (scene == nullptr) {
    Fail(action, "no scene is loaded");
    return;
  }
  // Looked up before the overlay check, so a missing target is reported even while the overlay
  // covers the screen.
  std::optional<Vec2> point = ScreenPointOf(action, *scene);
  if (!point) {
    Fail(action, "nothing named " + Describe(action) + " is shown");
    return;
  }
  // The overlay takes the press, as it does in the window; the action still counts as played.
  if (engine.services().ads->CoversScreen()) return;
  switch (action.kind) {
    case InputActionKind::Drag:
      StartGesture(engine, kPrimaryButton, *point, CanvasToScreen(action.to), frameTime,
                   action.seconds);
      break;
    case InputActionKind::Hold:
      StartGesture(engine, kPrimaryButton, *point, *point, frameTime, action.seconds);
      break;
    case InputActionKind::RightClick:
      StartGesture(engine, kSecondaryButton, *point, *point, frameTime, 0.0);
      break;
    default:
      StartGesture(engine, kPrimaryButton, *point, *point, frameTime, 0.0);
      break;
  }
}

void InputInjector::RunKey(Engine& engine, const InputAction& action) {
  // A key the filter takes never reaches Input and so needs no release.
  if (keyFilter_ && keyFilter_(action.key)) return;
  engine.services().input->PressKey(action.key);
  keysToRelease_.push_back(action.key);
}

void InputInjector::RunSkipAd(Engine& engine, const InputAction& action) {
  if (!engine.services().ads->CloseCovering()) Fail(action, "no advertisement is showing");
}

void InputInjector::RunDebugSend(Engine& engine, const InputAction& action) {
  DebugScreen& screen = *engine.services().debugScreen;
  for (const DebugScreen::Page& page : screen.pages()) {
    if (page.page->GetTitle() != action.target) continue;
    const auto& rows = page.screen->rows();
    // The index counts rows of every kind, since SetInputText and Submit are given the position in
    // the whole list.
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const auto* input = std::get_if<DebugPageScreen::InputRow>(&rows[row]);
      if (input == nullptr || input->label != action.row) continue;
      page.screen->SetInputText(row, action.text);
      page.screen->Submit(row);
      return;
    }
    Fail(action, "the debug page \"" + action.target + "\" has no input row \"" + action.row + "\"");
    return;
  }
  Fail(action, "no debug page is titled \"" + action.target + "\"");
}

std::optional<Vec2> InputInjector::ScreenPointOf(const InputAction& action,
                                                 const Scene& scene) const {
  switch (action.kind) {
    case InputActionKind::Click:
    case InputActionKind::Hold:
      if (SceneObject* object = FindShown(scene, action.target, action.occurrence)) {
        return ScreenCentreOf(*object, scene);
      }
      return std::nullopt;
    default:
      // Tap, Drag and RightClick bring their own point, so they cannot fail for want of an object.
      return CanvasToScreen(action.from);
  }
}

void InputInjector::StartGesture(Engine& engine, int button, Vec2 from, Vec2 to, double startAt,
                                 double seconds) {
  Input& input = *engine.services().input;
  input.SetPointerPosition(from);
  input.PressMouseButton(button);
  // startAt is the frame of the press, not the due time: a 0.5 s hold due at 1.0 but pressed at
  // 1.2 is released at 1.7, at full length.
  gesture_ = Gesture{button, from, to, startAt, startAt + seconds};
}

void InputInjector::Fail(const InputAction& action, const std::string& problem) {
  ++problems_;
  if (report_) report_(action.line, problem);
}

SceneObject* InputInjector::FindShown(const Scene& scene, const std::string& name, int occurrence) {
  int seen = 0;
  for (SceneObject* object : scene.Objects(false)) {
    // Only objects with the name are counted, as && stops before ++seen for the others. An
    // occurrence of 2 passes over the first match; 0 or less finds nothing.
    if (object->name() == name && ++seen == occurrence) return object;
  }
  return nullptr;
}

// An interface element is pressed at the centre of its rectangle, a world object where the
// main camera shows its position.
std::optional<Vec2> InputInjector::ScreenCentreOf(const SceneObject& object, const Scene& scene) {
  if (std::optional<Rect> rect = RectTransform::CanvasRectOf(object)) {
    return Canvas::RootOf(object)->MappingFor(ScreenSize()).ToScreen(rect->center());
  }
  const Camera* camera = Camera::MainOf(scene);
  // Without a main camera a world object has no screen point, and RunPress reports it as not
  // shown.
  if (camera == nullptr) return std::nullopt;
  Vec3 screen = camera->WorldToScreenPoint(object.transform().position(), ScreenSize());
  return Vec2{screen.x, screen.y};
}

Vec2 InputInjector::CanvasToScreen(Vec2 canvasPoint) {
  // Maps through the default reference resolution, while ScreenCentreOf uses the mapping of the
  // element's own root canvas.
  return Canvas::FitInside(Canvas::kDefaultReferenceResolution, ScreenSize()).ToScreen(canvasPoint);
}

// The other kinds leave the pointer alone, so they may run while a drag or hold is under way.
bool InputInjector::IsPointerAction(InputActionKind kind) {
  switch (kind) {
    case InputActionKind::Click:
    case InputActionKind::Tap:
    case InputActionKind::Drag:
    case InputActionKind::Hold:
    case InputActionKind::RightClick:
      return true;
    default:
      return false;
  }
}

}  // namespace engine
