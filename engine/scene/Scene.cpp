/*
 * Keeps the object tree and makes the lifecycle calls of its components. Showing, hiding and
 * switching end in EnableIfLive or DisableIfLive, which flip the live flag and step a version
 * number. Lists of live components remember the version they match, so they can be patched on a
 * change or filled again when behind. They follow scene order: an object's components, then its
 * children's, depth first. The frame pass runs over a copy of such a list, while Destroy only
 * queues objects for ApplyDestroys to take apart later.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

// Destroys due "now" may be a rounding step short of a delay added to the same clock.
constexpr double kTimeSlack = 1e-6;

// The order of this walk must agree with PrecedesInScene, which places newcomers in lists that
// were filled from it. A hidden object ends the walk for everything under it.
void CollectLive(const SceneObject& object, std::vector<Component*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (component->IsActiveAndEnabled()) out.push_back(component.get());
  }
  for (const auto& child : object.children()) CollectLive(*child, out);
}

int Depth(const SceneObject* object) {
  int depth = 0;
  for (; object->parent() != nullptr; object = object->parent()) ++depth;
  return depth;
}

// Whether `a` comes before `b` in `items`, both being there.
template <class T, class U>
bool ComesFirst(const std::vector<std::shared_ptr<T>>& items, const U* a, const U* b) {
  for (const auto& item : items) {
    if (item.get() == a) return true;
    if (item.get() == b) return false;
  }
  return false;
}

void CollectObjects(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& out) {
  if (!includeInactive && !object.ActiveInHierarchy()) return;
  out.push_back(&object);
  for (const auto& child : object.children()) CollectObjects(*child, includeInactive, out);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
  static long long made = 0;
  serial_ = ++made;
}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  SceneObject* made;
  if (parent != nullptr) {
    made = &parent->AddChild(std::move(name));
  } else {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    roots_.push_back(object);
    made = object.get();
  }
  // Held weakly, so that an object gone before the build ends just drops out.
  if (buildDepth_ > 0) builtDuringBuild_.push_back(made->weak_from_this());
  return *made;
}

// Nested builds only raise the depth; the outermost one activates what all of them made. Before
// Start nothing is activated here, as Start walks the whole tree itself.
void Scene::Build(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  if (--buildDepth_ > 0 || !started_) return;
  // The list is taken out for the calls below, which may build again, and its storage is kept
  // for a later build.
  std::vector<std::weak_ptr<SceneObject>> built;
  built.swap(builtDuringBuild_);
  builtDuringBuild_.swap(buildSpare_);
  // Each subtree that the build added is activated from its top.
  madeHere_.clear();
  for (const auto& weak : built) {
    if (auto object = weak.lock()) madeHere_.push_back(object.get());
  }
  // Sorted by address for the parent look-up below. If a build makes A and then B under A, B is
  // dropped from the list because activating A reaches it; an object put under an older parent
  // stays.
  std::sort(madeHere_.begin(), madeHere_.end());
  std::erase_if(built, [this](const std::weak_ptr<SceneObject>& weak) {
    auto object = weak.lock();
    return !object || std::binary_search(madeHere_.begin(), madeHere_.end(), object->parent());
  });
  madeHere_.clear();
  for (const auto& weak : built) {
    auto object = weak.lock();
    if (object && object->ActiveInHierarchy()) Activate(*object);
  }
  built.clear();
  // The larger of the two buffers is kept, so that later builds seldom need to allocate.
  if (built.capacity() > buildSpare_.capacity()) buildSpare_.swap(built);
}

void Scene::Start() {
  started_ = true;
  // The walk over the roots reaches everything built so far, so the notes are not needed.
  builtDuringBuild_.clear();
  // A copy, because creation calls may add roots and move the storage of the original.
  auto roots = roots_;
  for (const auto& root : roots) {
    if (root->activeSelf() && !root->IsDestroyRequested()) Activate(*root);
  }
}

void Scene::Activate(SceneObject& object) {
  if (CallsHeld()) {
    // Components stay live through a held change; the live list is made again from the scene.
    liveListStale_ = true;
    // The step leaves the typed lists and the frame pass behind, so that they are filled again
    // instead of patched.
    ++liveVersion_;
    return;
  }
  auto keepAlive = object.shared_from_this();
  ReusedCopies<std::shared_ptr<Component>>::Lease components(componentCopies_, object.components_);
  for (const auto& component : components.list()) {
    // A hook may have hidden the object. The remaining components then wait, uncreated if they are
    // new, until it is shown again.
    if (!object.ActiveInHierarchy()) return;
    // Creation does not depend on the component's own switch: a disabled one on a shown object is
    // created here but not enabled.
    if (!component->created_) {
      component->created_ = true;
      component->OnCreate();
    }
    EnableIfLive(*component);
  }
  ReusedCopies<std::shared_ptr<SceneObject>>::Lease children(childCopies_, object.children_);
  for (const auto& child : children.list()) {
    // A hook may have moved the child to another parent or hidden it since the copy was taken.
    if (child->parent_ == &object && child->ActiveInHierarchy()) Activate(*child);
  }
}

void Scene::Deactivate(SceneObject& object) {
  if (CallsHeld()) {
    // Components stay live through a held change; the live list is made again from the scene.
    liveListStale_ = true;
    ++liveVersion_;
    return;
  }
  auto keepAlive = object.shared_from_this();
  ReusedCopies<std::shared_ptr<Component>>::Lease components(componentCopies_, object.components_);
  for (const auto& component : components.list()) {
    DisableIfLive(*component);
    // Hiding stops the routines of disabled components too. Switching a component off, by
    // contrast, goes through DisableIfLive alone and leaves its routines running.
    Engine::Current().routines().StopOwnedBy(component.get());
  }
  ReusedCopies<std::shared_ptr<SceneObject>>::Lease children(childCopies_, object.children_);
  for (const auto& child : children.list()) {
    // A child hidden by its own flag is passed over, since its subtree was not active before this
    // change either.
    if (child->parent_ == &object && child->activeSelf()) Deactivate(*child);
  }
}

void Scene::EnableIfLive(Component& component) {
  if (component.live_ || !component.enabled_ || !component.created_) return;
  if (!component.object_->ActiveInHierarchy()) return;
  // The flag and the lists change before the hook runs, so that an OnEnable that switches its own
  // component off gets a matching OnDisable.
  component.live_ = true;
  NoteLiveChanged(component, true);
  component.OnEnable();
}

void Scene::NoteLiveChanged(Component& component, bool joined) {
  // With the live version at 7, a list at 7 is patched and becomes 8, while a list at 5 stays at 5
  // and is filled again later. The live version itself moves only after every list has been
  // compared with it.
  const long long next = liveVersion_ + 1;
  // A list made from the live components as they were is brought to `next`; one that is
  // already behind is made again when asked for.
  auto keepInStep = [&](std::vector<Component*>& items, long long& version, bool holds) {
    if (version != liveVersion_) return;
    if (holds) {
      if (joined) {
        InsertInSceneOrder(items, component);
      } else {
        Remove(items, component);
      }
    }
    version = next;
  };
  for (CachedList* list : typedLists_) keepInStep(list->items, list->version, list->holds(&component));
  keepInStep(framePass_, framePassVersion_, InFramePass(component));
  liveListStale_ = true;
  liveVersion_ = next;
  for (const SceneObject* at = component.object_; at != nullptr; at = at->parent()) {
    if (at->transform().placesInterface()) {
      ++interfaceVersion_;
      return;
    }
  }
}

// `items` must already be in scene order, as both the look at the last element and the binary
// search rely on it.
void Scene::InsertInSceneOrder(std::vector<Component*>& items, Component& component) const {
  // Most newcomers are last in scene order (a part or a popup made just now).
  if (items.empty() || PrecedesInScene(*items.back(), component)) {
    items.push_back(&component);
    return;
  }
  auto at = std::upper_bound(
      items.begin(), items.end(), &component,
      [this](const Component* a, const Component* b) { return PrecedesInScene(*a, *b); });
  items.insert(at, &component);
}

void Scene::Remove(std::vector<Component*>& items, const Component& component) {
  auto at = std::find(items.rbegin(), items.rend(), &component);
  // A reverse iterator's base is one place past its element. In [a, b, c] with b found, the base
  // of `at` is c, and stepping once more gives b, the one to erase.
  if (at != items.rend()) items.erase(std::next(at).base());
}

// Decides order from the tree alone: both objects are raised to the same depth, then together
// until they share a parent, whose child list settles it.
bool Scene::PrecedesInScene(const Component& a, const Component& b) const {
  const SceneObject* x = a.object_;
  const SceneObject* y = b.object_;
  if (x == y) return ComesFirst(x->components_, &a, &b);
  // An object's components come before those of everything under it.
  int xDepth = Depth(x);
  int yDepth = Depth(y);
  for (; xDepth > yDepth; --xDepth) x = x->parent();
  // Here b's object is an ancestor of a's. With depths 3 and 1, x climbs two steps and lands on y,
  // so a comes later.
  if (x == y) return false;
  for (; yDepth > xDepth; --yDepth) y = y->parent();
  if (x == y) return true;
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  // Two different roots both have a null parent, so the loop stops at them and the root list gives
  // the order.
  return ComesFirst(x->parent() != nullptr ? x->parent()->children_ : roots_, x, y);
}

void Scene::DisableIfLive(Component& component) {
  if (!component.live_) return;
  // Cleared first, so that a switch or hide made from OnDisable does not call the hook a second
  // time.
  component.live_ = false;
  NoteLiveChanged(component, false);
  component.OnDisable();
}

void Scene::ComponentAdded(Component& component) {
  // A component added to a hidden object gets its creation and enable calls from Activate once the
  // object is shown.
  if (CallsHeld() || !component.object_->ActiveInHierarchy()) return;
  component.created_ = true;
  component.OnCreate();
  EnableIfLive(component);
}

void Scene::ComponentSwitched(Component& component) {
  if (CallsHeld()) return;
  if (!component.enabled_) {
    DisableIfLive(component);
    return;
  }
  // On a hidden object only the flag is kept; Activate reads it when the object is shown.
  if (!component.object_->ActiveInHierarchy()) return;
  if (!component.created_) {
    component.created_ = true;
    component.OnCreate();
  }
  EnableIfLive(component);
}

void Scene::AdoptRoot(std::shared_ptr<SceneObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

// Only queues the object, so it stays in the tree until ApplyDestroys. With a delay it is marked
// as requested at once but still gets frame calls; without one, its whole subtree stops getting
// them immediately.
void Scene::Destroy(SceneObject& object, float delaySeconds) {
  double now = Engine::Current().time().time;
  object.destroyRequested_ = true;
  if (delaySeconds <= 0.0f) MarkBeingDestroyed(object);
  pendingDestroys_.push_back({object.weak_from_this(), now + std::max(0.0f, delaySeconds)});
}

void Scene::MarkBeingDestroyed(SceneObject& object) {
  object.beingDestroyed_ = true;
  for (const auto& child : object.children_) MarkBeingDestroyed(*child);
}

// Each call walks the scene afresh, and among equal tags the first in scene order wins.
SceneObject* Scene::FindByTag(std::string_view tag, bool includeInactive) const {
  for (SceneObject* object : Objects(includeInactive)) {
    if (object->tag() == tag) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllByTag(std::string_view tag, bool includeInactive) const {
  std::vector<SceneObject*> found;
  for (SceneObject* object : Objects(includeInactive)) {
    if (object->tag() == tag) found.push_back(object);
  }
  return found;
}

SceneObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
  for (SceneObject* object : Objects(includeInactive)) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::Objects(bool includeInactive) const {
  std::vector<SceneObject*> objects;
  for (const auto& root : roots_) CollectObjects(*root, includeInactive, objects);
  return objects;
}

// The list is refilled in place on the first call after a change, so a caller must not hold on to
// its contents across hooks that may enable or disable components.
const std::vector<Component*>& Scene::LiveComponents() const {
  if (liveListStale_) {
    liveList_.clear();
    for (const auto& root : roots_) CollectLive(*root, liveList_);
    liveListStale_ = false;
  }
  return liveList_;
}

Scene::CachedList& Scene::Cached(const void* key) const {
  for (auto& [held, list] : cached_) {
    if (held == key) return *list;
  }
  // Each list has its own allocation, so the pointers in typedLists_ stay valid as this vector
  // grows.
  return *cached_.emplace_back(key, std::make_unique<CachedList>()).second;
}

Scene::CachedList& Scene::CachedOfType(const void* key, bool (*holds)(const Component*)) const {
  CachedList& list = Cached(key);
  // A null test marks a list not yet registered. Once it is in typedLists_, NoteLiveChanged keeps
  // it in step.
  if (list.holds == nullptr) {
    list.holds = holds;
    typedLists_.push_back(&list);
  }
  return list;
}

void Scene::Refill(CachedList& list) const {
  list.items.clear();
  for (Component* component : LiveComponents()) {
    if (list.holds(component)) list.items.push_back(component);
  }
  list.version = liveVersion_;
}

// A new component is in the pass whatever its type. It drops out only after its first frame and
// one call of the base OnFrame, which sets the second flag.
bool Scene::InFramePass(const Component& component) {
  return !component.hadFirstFrame_ || !component.noFrameStep_;
}

void Scene::RunFramePass() {
  if (framePassVersion_ != liveVersion_) {
    framePass_.clear();
    for (Component* component : LiveComponents()) {
      if (InFramePass(*component)) framePass_.push_back(component);
    }
    framePassVersion_ = liveVersion_;
  }
  // Hooks may enable or disable components and so change framePass_ while it is walked. One
  // enabled during the pass waits for the next.
  passRunning_.assign(framePass_.begin(), framePass_.end());
  // Every first frame comes before any every-frame call, so that no component's step sees
  // another one's state from before its first frame. Destroys wait for the frame's end, so
  // every component of the pass stays whole through it.
  for (Component* component : passRunning_) {
    if (TakesFrameCalls(*component)) RunFirstFrame(*component);
  }
  bool someLeft = false;
  for (Component* component : passRunning_) {
    if (!TakesFrameCalls(*component)) continue;
    // This catches a component that was off at its turn in the first loop and was switched on by a
    // later one's first frame.
    if (!RunFirstFrame(*component)) continue;
    component->OnFrame();
    someLeft = someLeft || component->noFrameStep_;
  }
  // Those that turned out to have no every-frame step leave the pass.
  if (someLeft) {
    // The live version stays as it is, because these components are still live; a refill would
    // leave them out by the same test.
    std::erase_if(framePass_, [](const Component* component) { return !InFramePass(*component); });
  }
}

// An object whose destroy is due acts no more, though its disable and destroy calls are still
// to come.
bool Scene::TakesFrameCalls(const Component& component) {
  return component.live_ && !component.object_->beingDestroyed_;
}

bool Scene::RunFirstFrame(Component& component) {
  if (!component.hadFirstFrame_) {
    component.hadFirstFrame_ = true;
    component.OnFirstFrame();
  }
  // Tested again, because the first frame may have disabled the component or asked for its
  // object's destroy.
  return TakesFrameCalls(component);
}

void Scene::ApplyDestroys(double now) {
  // A destroy call may ask for further destroys; those due now are applied in the same pass.
  while (true) {
    // Entries still waiting move to the front and due ones to the back, each group in order of
    // request. At time 5, due times 5, 2, 9 become 9, 5, 2, and the last two are applied in that
    // order.
    auto due = std::stable_partition(
        pendingDestroys_.begin(), pendingDestroys_.end(),
        [now](const PendingDestroy& p) { return p.dueAt > now + kTimeSlack; });
    if (due == pendingDestroys_.end()) return;
    // Moved out first, because destroy calls may add to the pending list and shift its storage.
    applying_.assign(due, pendingDestroys_.end());
    pendingDestroys_.erase(due, pendingDestroys_.end());
    for (const auto& pending : applying_) {
      if (auto object = pending.object.lock()) DestroyNow(*object);
    }
    applying_.clear();
  }
}

void Scene::DestroyNow(SceneObject& object) {
  // Detaching gives up the parent's hold on the object, which must last until this call returns.
  // The hooks run before that, while the object is still in the tree.
  auto keepAlive = object.shared_from_this();
  RunDestroyCalls(object);
  object.DetachFromParent();
}

void Scene::RunDestroyCalls(SceneObject& object) {
  object.destroyRequested_ = true;
  ReusedCopies<std::shared_ptr<Component>>::Lease components(componentCopies_, object.components_);
  for (const auto& component : components.list()) {
    DisableIfLive(*component);
    Engine::Current().routines().StopOwnedBy(component.get());
    // A component that was never created gets no destroy call. Clearing the flag before the hook
    // keeps a repeated destroy from calling it twice.
    if (component->created_) {
      component->created_ = false;
      component->OnDestroy();
    }
  }
  ReusedCopies<std::shared_ptr<SceneObject>>::Lease children(childCopies_, object.children_);
  for (const auto& child : children.list()) RunDestroyCalls(*child);
}

void Scene::DestroyAll() {
  pendingDestroys_.clear();
  // A copy, since detaching a root may change roots_ during the loop.
  auto roots = roots_;
  for (const auto& root : roots) DestroyNow(*root);
  roots_.clear();
}

}  // namespace engine
