/*
 * Hides template instances that are given back and shows them again when the same template is
 * asked for under the same parent. Take sets a member out, GiveAfter sets it due, and Give or
 * ParkDue parks it. The count of parked members follows these changes and decides whether one more
 * is kept or destroyed. Delayed returns happen only when ParkDue runs.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// As the scene's delayed destroy: a time that is due up to rounding is due.
constexpr double kTimeSlack = 1e-6;

}  // namespace

SceneObject& ObjectPool::Take(const Template& made, Scene& scene, SceneObject* parent) {
  Member* member = FindParked(made, parent);
  if (member == nullptr) return Make(made, scene, parent);
  SceneObject& object = *member->ref.get();
  // Marked out before Reuse, so that a Take made from the reset step or an enable call cannot pick
  // the same instance.
  member->state = State::Out;
  --parked_;
  Reuse(object, fresh_[member->fresh]);
  return object;
}

void ObjectPool::Give(SceneObject& object) {
  Member* member = Find(object);
  if (member == nullptr) {
    object.scene().Destroy(object);
    return;
  }
  if (member->state != State::Parked) Park(*member, object);
}

void ObjectPool::GiveAfter(SceneObject& object, float seconds) {
  Member* member = Find(object);
  if (member == nullptr) {
    object.scene().Destroy(object, seconds);
    return;
  }
  if (member->state == State::Parked) return;
  member->state = State::Due;
  member->dueAt = GetTime().time + std::max(0.0f, seconds);
  // This may end up earlier than any real due time: a member moved from 5 to 8 leaves it at 5, and
  // the walk at 5 then raises it to 8.
  nextDueAt_ = std::min(nextDueAt_, member->dueAt);
}

void ObjectPool::ParkDue() {
  const double now = GetTime().time;
  // Most frames nothing is due: the earliest time says so without a look at the members.
  if (nextDueAt_ > now + kTimeSlack) return;
  nextDueAt_ = kNothingDue;
  for (Member& member : members_) {
    if (member.state != State::Due) continue;
    if (member.dueAt > now + kTimeSlack) {
      nextDueAt_ = std::min(nextDueAt_, member.dueAt);
    } else if (SceneObject* object = member.ref.get()) {
      Park(member, *object);
    }
  }
}

ObjectPool::Member* ObjectPool::Find(const SceneObject& object) {
  for (Member& member : members_) {
    // A new object may get the address of one that is gone, so a match counts only while the
    // handle is alive.
    if (member.object == &object && !member.ref.IsEmpty()) return &member;
  }
  return nullptr;
}

ObjectPool::Member* ObjectPool::FindParked(const Template& made, const SceneObject* parent) {
  for (Member& member : members_) {
    // The parent is matched as well, since Reuse does not move an instance to another one.
    if (member.state != State::Parked || fresh_[member.fresh].made != &made) continue;
    const SceneObject* object = member.ref.get();
    // One destroyed from outside (a scene reload, a test) is dropped at the next make.
    if (object != nullptr && object->parent() == parent && !object->IsDestroyRequested()) {
      return &member;
    }
  }
  return nullptr;
}

SceneObject& ObjectPool::Make(const Template& made, Scene& scene, SceneObject* parent) {
  DropGone();
  SceneObject& object = made.Instantiate(scene, parent);
  members_.push_back({&object, Ref<SceneObject>(object), FreshOf(made, object), State::Out, 0.0});
  return object;
}

std::size_t ObjectPool::FreshOf(const Template& made, SceneObject& object) {
  for (std::size_t i = 0; i < fresh_.size(); ++i) {
    if (fresh_[i].made == &made) return i;
  }
  // Read from the first instance of a template before the caller can change it; later instances
  // share the entry.
  const Transform& at = object.transform();
  fresh_.push_back({&made, object.tag(), at.localPosition(), at.localRotation(), at.localScale()});
  return fresh_.size() - 1;
}

void ObjectPool::Reuse(SceneObject& object, const Fresh& fresh) {
  object.SetAsLastSibling();
  object.SetName(fresh.made->name());
  object.SetTag(fresh.tag);
  Transform& at = object.transform();
  at.SetLocalPosition(fresh.localPosition);
  at.SetLocalRotation(fresh.localRotation);
  at.SetLocalScale(fresh.localScale);
  // The reset runs while the object is still hidden, so that the enable calls made by SetActive
  // find the fields put back.
  if (reset_ != nullptr) reset_(object);
  object.SetActive(true);
}

void ObjectPool::Park(Member& member, SceneObject& object) {
  if (parked_ >= capacity_) {
    member.state = State::Out;
    object.scene().Destroy(object);
    return;
  }
  member.state = State::Parked;
  ++parked_;
  GetTweens().KillTweensOf(object);
  object.SetActive(false);
  object.SetName({});
  object.SetTag({});
}

void ObjectPool::DropGone() {
  std::erase_if(members_, [this](const Member& member) {
    if (!member.ref.IsEmpty() && !(member.ref->IsDestroyRequested())) return false;
    // A parked instance destroyed from outside still counts until here; left in the count, it
    // would use up capacity for good.
    if (member.state == State::Parked) --parked_;
    return true;
  });
}

}  // namespace engine
