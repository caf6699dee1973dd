#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;
class SceneObject;
class Template;

// Instances of templates kept hidden for reuse, for objects that are made and dropped over and
// over (a cut part, a short-lived popup): once the pool has held as many as are out at once,
// taking and giving back make no heap allocation.
//
// A reused instance comes back as its template made it: its name and tag, shown, under the
// same parent and after its siblings (where a new one would go), at the template's local
// position, rotation and scale, with no tween running on it. The fields of its components
// that play changes are put back by the pool's reset step. Its components get their enable
// calls again, not their creation or first-frame calls, and a handle to it stays valid.
// A parked instance has no name or tag, so no search by name or tag finds it.
class ObjectPool {
 public:
  // Puts back what play changes in the components of a reused instance.
  using ResetStep = void (*)(SceneObject& object);

  // At most `capacity` instances are kept parked; more given back are destroyed.
  explicit ObjectPool(std::size_t capacity, ResetStep reset = nullptr)
      : capacity_(capacity), reset_(reset) {}

  // A parked instance of `made` under `parent` shown again, or a new one.
  SceneObject& Take(const Template& made, Scene& scene, SceneObject* parent = nullptr);
  // Parks `object` now; one this pool did not make is destroyed instead.
  void Give(SceneObject& object);
  // Parks `object` at the first `ParkDue` at least `seconds` of game time from now (the frame
  // in which a delayed destroy would take it).
  void GiveAfter(SceneObject& object, float seconds);
  // Parks the instances whose time is up; the owner calls it every frame.
  void ParkDue();

  std::size_t parkedCount() const { return parked_; }
  // Instances made by this pool, out or parked (one destroyed is forgotten at the next make).
  std::size_t memberCount() const { return members_.size(); }

 private:
  enum class State { Out, Due, Parked };
  // What the template gave a new instance, put back on reuse.
  struct Fresh {
    const Template* made;
    std::string tag;
    Vec3 localPosition;
    Quaternion localRotation;
    Vec3 localScale;
  };
  struct Member {
    // Compared only; used through `ref`.
    const SceneObject* object;
    Ref<SceneObject> ref;
    std::size_t fresh;
    State state;
    double dueAt;
  };

  Member* Find(const SceneObject& object);
  Member* FindParked(const Template& made, const SceneObject* parent);
  SceneObject& Make(const Template& made, Scene& scene, SceneObject* parent);
  void Reuse(SceneObject& object, const Fresh& fresh);
  void Park(Member& member, SceneObject& object);
  std::size_t FreshOf(const Template& made, SceneObject& object);
  void DropGone();

  std::size_t capacity_;
  ResetStep reset_;
  std::size_t parked_ = 0;
  static constexpr double kNothingDue = 1e300;
  // No member is due before this game time.
  double nextDueAt_ = kNothingDue;
  std::vector<Fresh> fresh_;
  std::vector<Member> members_;
};

}  // namespace engine
