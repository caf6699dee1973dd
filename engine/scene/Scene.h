#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/ReusedCopies.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The objects of one loaded scene, in scene order (roots in order, each followed by its
// children depth-first). It runs the lifecycle calls and applies destroys at the end of the
// frame.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // Tells this scene from every other one made by the program, even at the same address.
  long long serial() const { return serial_; }

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

  // Builds objects without any lifecycle call; when the outermost build ends, every object
  // it made that is active in the hierarchy gets its creation and enable calls.
  void Build(const std::function<void()>& build);
  // Ends the scene's build phase: from here on, showing objects and adding components run
  // their lifecycle calls at once.
  void Start();
  bool IsStarted() const { return started_; }

  // Deferred to the end of the frame, or to the first frame end at least `delaySeconds` of
  // game time later. Asking again is harmless.
  void Destroy(SceneObject& object, float delaySeconds = 0.0f);

  SceneObject* FindByTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<SceneObject*> FindAllByTag(std::string_view tag, bool includeInactive = false) const;
  SceneObject* FindByName(std::string_view name, bool includeInactive = false) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& root : roots_) {
      auto more = root->GetComponentsInChildren<T>(includeInactive);
      found.insert(found.end(), more.begin(), more.end());
    }
    return found;
  }

  // Every object in scene order.
  std::vector<SceneObject*> Objects(bool includeInactive = true) const;
  const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

  // The live components (active in the hierarchy and enabled) in scene order, and those of
  // them that are a T. The list of a T is kept as components come and go (a newcomer joins it
  // at its scene-order place, a leaver is taken out) and is made again from the scene only
  // after a move in the hierarchy, an order change or a change while calls are held; the list
  // of all is made again from the scene when asked for after a change.
  // Valid until the next enable, disable, move in the hierarchy or destroy.
  const std::vector<Component*>& LiveComponents() const;
  template <class T>
  ComponentList<T> Live() const {
    static const char key = 0;
    CachedList& list = CachedOfType(&key, &IsA<T>);
    if (list.version != liveVersion_) Refill(list);
    return ComponentList<T>(list.items);
  }

  // A list that a system derives from the live components, kept under `key` between frames;
  // its version says which state of the live components it was made from.
  struct CachedList {
    long long version = -1;
    std::vector<Component*> items;
    // For the live components of one type: whether a component is one.
    bool (*holds)(const Component*) = nullptr;
  };
  CachedList& Cached(const void* key) const;
  // Moves on whenever the live components or their order change.
  long long liveVersion() const { return liveVersion_; }
  void NoteOrderChanged() {
    liveListStale_ = true;
    ++liveVersion_;
    ++interfaceVersion_;
  }
  // Moves on whenever a live component inside the interface (on or under an object with an
  // interface transform) comes or goes, or the order changes: world objects coming and going
  // leave it alone.
  long long interfaceVersion() const { return interfaceVersion_; }
  // Moves on whenever an interface element moves or changes its size.
  long long layoutVersion() const { return layoutVersion_; }
  void NoteLayoutChanged() { ++layoutVersion_; }

  // The frame's component pass, for the components that were live when the pass began and
  // whose object is not being destroyed (`IsBeingDestroyed`): every pending first-frame call, then the every-frame
  // calls, each in scene order.
  void RunFramePass();
  // Applies the destroys that are due at game time `now`.
  void ApplyDestroys(double now);
  // Destroys every object (a scene unload).
  void DestroyAll();

 private:
  friend class SceneObject;
  friend class Component;

  struct PendingDestroy {
    std::weak_ptr<SceneObject> object;
    double dueAt;
  };

  void Activate(SceneObject& object);
  void Deactivate(SceneObject& object);
  void ComponentAdded(Component& component);
  void ComponentSwitched(Component& component);
  void AdoptRoot(std::shared_ptr<SceneObject> object);
  void DestroyNow(SceneObject& object);
  static void MarkBeingDestroyed(SceneObject& object);
  void RunDestroyCalls(SceneObject& object);
  void EnableIfLive(Component& component);
  static bool TakesFrameCalls(const Component& component);
  // The first-frame call if it is still due; whether the component still takes frame calls.
  static bool RunFirstFrame(Component& component);
  void DisableIfLive(Component& component);
  // A live component came or went: the derived lists made from the live components as they
  // were are kept in step in place.
  void NoteLiveChanged(Component& component, bool joined);
  template <class T>
  static bool IsA(const Component* component) {
    return ComponentCast::As<T>(component) != nullptr;
  }
  CachedList& CachedOfType(const void* key, bool (*holds)(const Component*)) const;
  void Refill(CachedList& list) const;
  void InsertInSceneOrder(std::vector<Component*>& items, Component& component) const;
  static void Remove(std::vector<Component*>& items, const Component& component);
  static bool InFramePass(const Component& component);
  // Whether `a` comes before `b` in scene order.
  bool PrecedesInScene(const Component& a, const Component& b) const;
  bool CallsHeld() const { return !started_ || buildDepth_ > 0; }

  std::string name_;
  long long serial_;
  std::vector<std::shared_ptr<SceneObject>> roots_;
  std::vector<std::weak_ptr<SceneObject>> builtDuringBuild_;
  // Storage for the next build's list, the objects an ending build made, and the destroys
  // being applied.
  std::vector<std::weak_ptr<SceneObject>> buildSpare_;
  std::vector<const SceneObject*> madeHere_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<PendingDestroy> applying_;
  ReusedCopies<std::shared_ptr<Component>> componentCopies_;
  ReusedCopies<std::shared_ptr<SceneObject>> childCopies_;
  bool started_ = false;
  int buildDepth_ = 0;
  long long liveVersion_ = 0;
  long long interfaceVersion_ = 0;
  long long layoutVersion_ = 0;
  mutable std::vector<std::pair<const void*, std::unique_ptr<CachedList>>> cached_;
  // The lists of a type among `cached_`, kept in step as components come and go.
  mutable std::vector<CachedList*> typedLists_;
  // The live components in scene order; made again from the scene when stale.
  mutable std::vector<Component*> liveList_;
  mutable bool liveListStale_ = true;
  // The live components the frame pass calls: all but those past their first frame that have
  // no every-frame step; kept in step like the lists of a type, made again when
  // `framePassVersion_` is behind. The pass itself runs over a copy (`passRunning_`, kept for
  // its storage), as its calls may change the list.
  std::vector<Component*> framePass_;
  long long framePassVersion_ = -1;
  std::vector<Component*> passRunning_;
};

}  // namespace engine
