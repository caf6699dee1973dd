#include "engine/physics/PhysicsStep.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// An awake body that moved this fast in its last step (world units a second) wakes a sleeping
// one it touches; so does one overlapping it by this share of their reach.
constexpr float kWakeSpeed = 1.0f;
constexpr float kWakeDepth = 0.1f;
// How far, as a share of the reach, a sleeping body counts as still touching a body or a
// collider: one that moves off or away within this gap wakes it.
constexpr float kNearShare = 0.25f;
// How far apart, as a share of the reach, two bodies are still worked on as a pair in a step.
constexpr float kContactShare = 0.05f;
// Bodies are pushed apart from the bottom of a heap up: of two bodies, one clearly above the
// other (by more than this share of their reach) takes the whole push, so the lower one carries
// it as a floor would. Shared pushes hand on only part of what the bodies above press down, and
// a tall heap would sink into itself, shake and never fall asleep.
constexpr float kAboveShare = 0.5f;

struct Solid {
  const BoxCollider* collider;
  Vec2 min;
  Vec2 max;
  friend bool operator==(const Solid&, const Solid&) = default;
};

// The share of a sideways slide that a collider's top leaves over one step, worked out again
// only when the grip or the step changes.
class GripKept {
 public:
  float For(float grip, float deltaTime) {
    if (grip != grip_ || deltaTime != deltaTime_) {
      grip_ = grip;
      deltaTime_ = deltaTime;
      kept_ = std::pow(grip, deltaTime);
    }
    return kept_;
  }

 private:
  float grip_ = -1.0f;
  float deltaTime_ = -1.0f;
  float kept_ = 1.0f;
};

// A body as the step works on it: its place and speed are written back to it at the end.
struct Moved {
  RigidBody* body;
  float radius;
  float bounciness;
  Vec3 start;
  Vec3 position;
  Vec3 velocity;
  // How fast it moved in its last step; a heap's bodies press on without getting anywhere, so
  // this, not their velocity, tells whether one strikes or leaves a sleeping body.
  float lastSpeed;
  bool asleep;
  // Moved by another body after its push out of the solids.
  bool pushed;
};

// Pushes the body out along the shallower side of its overlap and turns back its motion into
// the collider (by its bounciness); touching a top also keeps only `kept` of its sideways slide.
void PushOut(Moved& m, const Solid& solid, float kept) {
  float r = m.radius;
  Vec3& position = m.position;
  Vec3& velocity = m.velocity;
  float left = position.x - (solid.min.x - r);
  float right = (solid.max.x + r) - position.x;
  float below = position.y - (solid.min.y - r);
  float above = (solid.max.y + r) - position.y;
  if (left <= 0.0f || right <= 0.0f || below <= 0.0f || above <= 0.0f) return;
  float shallowest = std::min(std::min(left, right), std::min(below, above));
  if (shallowest == above) {
    position.y = solid.max.y + r;
    if (velocity.y < 0.0f) velocity.y *= -m.bounciness;
    velocity.x *= kept;
    velocity.z *= kept;
  } else if (shallowest == below) {
    position.y = solid.min.y - r;
    if (velocity.y > 0.0f) velocity.y *= -m.bounciness;
  } else if (shallowest == left) {
    position.x = solid.min.x - r;
    if (velocity.x > 0.0f) velocity.x *= -m.bounciness;
  } else {
    position.x = solid.max.x + r;
    if (velocity.x < 0.0f) velocity.x *= -m.bounciness;
  }
}

// Whether a circle lies on or within a small gap of a solid.
bool Near(Vec3 at, float radius, const Solid& solid) {
  float reach = radius * (1.0f + kNearShare);
  return at.x > solid.min.x - reach && at.x < solid.max.x + reach && at.y > solid.min.y - reach &&
         at.y < solid.max.y + reach;
}

// The solids that came, went or changed place or size since the last step.
void NoteChangedSolids(const std::vector<Solid>& before, const std::vector<Solid>& now,
                       std::vector<Solid>& changed) {
  for (const Solid& solid : before) {
    if (std::find(now.begin(), now.end(), solid) == now.end()) changed.push_back(solid);
  }
  for (const Solid& solid : now) {
    if (std::find(before.begin(), before.end(), solid) == before.end()) changed.push_back(solid);
  }
}

// A type, not a function, so that the sorts inline it.
struct LeftOf {
  bool operator()(const Moved* a, const Moved* b) const { return a->position.x < b->position.x; }
};

// A sleeping body near an awake one: woken if the awake one strikes it or moves (it may be
// what held the sleeper up).
void WakeIfStruck(Moved& sleeper, const Moved& other, float overlap, float reach) {
  if (other.lastSpeed > kWakeSpeed || overlap > reach * kWakeDepth) {
    sleeper.asleep = false;
    sleeper.body->WakeUp();
  }
}

// Two bodies within touching reach of each other, not both asleep.
struct Contact {
  Moved* a;
  Moved* b;
  // The height of the lower body when the pair was found: pushes go upwards by it.
  float foot;
};

// The share of a push between `a` and `b` (`dy` = b above a) that `a` takes: none or all where
// one lies clearly above the other, half between bodies side by side. Against a sleeping body
// an awake one takes the whole push.
float ShareOfA(const Moved& a, const Moved& b, float dy, float reach) {
  if (a.asleep) return 0.0f;
  if (b.asleep) return 1.0f;
  if (std::abs(dy) > reach * kAboveShare) return dy > 0.0f ? 0.0f : 1.0f;
  return 0.5f;
}

// Circles that overlap move apart and stop closing in on each other.
void PushApart(Moved& a, Moved& b) {
  float reach = a.radius + b.radius;
  float dx = b.position.x - a.position.x;
  float dy = b.position.y - a.position.y;
  float squared = dx * dx + dy * dy;
  if (squared >= reach * reach) return;
  float distance = std::sqrt(squared);
  Vec3 normal =
      distance > 1e-6f ? Vec3{dx / distance, dy / distance, 0.0f} : Vec3{0.0f, 1.0f, 0.0f};
  // The share of the push and of the stopped closing speed that each body takes.
  float aShare = ShareOfA(a, b, dy, reach);
  float bShare = 1.0f - aShare;
  float push = reach - distance;
  a.position = a.position - normal * (push * aShare);
  b.position = b.position + normal * (push * bShare);
  a.pushed = a.pushed || aShare > 0.0f;
  b.pushed = b.pushed || bShare > 0.0f;
  float closing =
      (b.velocity.x - a.velocity.x) * normal.x + (b.velocity.y - a.velocity.y) * normal.y;
  if (closing >= 0.0f) return;
  a.velocity = a.velocity + normal * (closing * aShare);
  b.velocity = b.velocity - normal * (closing * bShare);
}

// The pairs of `touching` (sorted along x, so that a sweep keeps this near linear in the number
// of bodies) within touching reach, with the sleepers among them woken if struck.
void FindContacts(const std::vector<Moved*>& touching, bool withSleepers,
                  std::vector<Contact>& contacts) {
  contacts.clear();
  // Only a sleeper needs the wider gap.
  const float nearShare = withSleepers ? kNearShare : kContactShare;
  for (std::size_t i = 0; i < touching.size(); ++i) {
    Moved& a = *touching[i];
    for (std::size_t j = i + 1; j < touching.size(); ++j) {
      Moved& b = *touching[j];
      float reach = a.radius + b.radius;
      float near = reach * (1.0f + nearShare);
      float dx = b.position.x - a.position.x;
      if (dx >= near) break;
      if (a.asleep && b.asleep) continue;
      float dy = b.position.y - a.position.y;
      float squared = dx * dx + dy * dy;
      if (squared >= near * near) continue;
      if (a.asleep || b.asleep) {
        float overlap = reach - std::sqrt(squared);
        if (a.asleep) WakeIfStruck(a, b, overlap, reach);
        if (b.asleep) WakeIfStruck(b, a, overlap, reach);
      }
      // Pairs a little apart are kept too: pushes within the step may bring them together.
      float kept = reach * (1.0f + kContactShare);
      if (squared < kept * kept) {
        contacts.push_back({&a, &b, std::min(a.position.y, b.position.y)});
      }
    }
  }
}

// Pushes the pairs apart from the bottom of the heap up.
void PushApartFromBelow(std::vector<Contact>& contacts) {
  std::sort(contacts.begin(), contacts.end(),
            [](const Contact& x, const Contact& y) { return x.foot < y.foot; });
  for (Contact& contact : contacts) PushApart(*contact.a, *contact.b);
}

// Whether a sleeping body lies within touching reach of an awake one of `awake` (sorted along
// x; `widest` is the largest awake radius).
bool NearAwake(const Moved& sleeper, const std::vector<Moved*>& awake, float widest) {
  float reach = (sleeper.radius + widest) * (1.0f + kNearShare);
  auto from = std::lower_bound(awake.begin(), awake.end(), sleeper.position.x - reach,
                               [](const Moved* m, float x) { return m->position.x < x; });
  for (auto it = from; it != awake.end() && (*it)->position.x <= sleeper.position.x + reach; ++it) {
    if (std::abs((*it)->position.y - sleeper.position.y) < reach) return true;
  }
  return false;
}

// The awake bodies that touch bodies, sorted along x, with the sleeping ones near them merged
// in: the only sleepers that this step can push against.
void GatherTouching(std::vector<Moved>& awake, std::vector<Moved>& sleepers,
                    std::vector<Moved*>& sortedAwake, std::vector<Moved*>& nearSleepers,
                    std::vector<Moved*>& touching) {
  sortedAwake.clear();
  nearSleepers.clear();
  touching.clear();
  float widest = 0.0f;
  for (Moved& m : awake) {
    if (!m.body->touchesBodies) continue;
    sortedAwake.push_back(&m);
    widest = std::max(widest, m.radius);
  }
  if (sortedAwake.empty()) return;
  std::sort(sortedAwake.begin(), sortedAwake.end(), LeftOf{});
  for (Moved& m : sleepers) {
    if (NearAwake(m, sortedAwake, widest)) nearSleepers.push_back(&m);
  }
  if (nearSleepers.empty()) {
    touching.swap(sortedAwake);
    return;
  }
  std::sort(nearSleepers.begin(), nearSleepers.end(), LeftOf{});
  std::merge(sortedAwake.begin(), sortedAwake.end(), nearSleepers.begin(), nearSleepers.end(),
             std::back_inserter(touching), LeftOf{});
}

// The solids within reach of the awake bodies, where they may end after their move and the
// pushes of other bodies (at most a few radii).
void KeepSolidsNear(const std::vector<Moved>& awake, const std::vector<Solid>& solids,
                    std::vector<Solid>& near) {
  near.clear();
  if (awake.empty()) return;
  Vec2 low = {awake.front().position.x, awake.front().position.y};
  Vec2 high = low;
  float widest = 0.0f;
  for (const Moved& m : awake) {
    low = {std::min(low.x, m.position.x), std::min(low.y, m.position.y)};
    high = {std::max(high.x, m.position.x), std::max(high.y, m.position.y)};
    widest = std::max(widest, m.radius);
  }
  float reach = widest * 3.0f;
  for (const Solid& solid : solids) {
    if (solid.max.x > low.x - reach && solid.min.x < high.x + reach &&
        solid.max.y > low.y - reach && solid.min.y < high.y + reach) {
      near.push_back(solid);
    }
  }
}

void PushOutOfAll(Moved& m, const std::vector<Solid>& solids) {
  for (const Solid& solid : solids) PushOut(m, solid, 1.0f);
}

// A speed cut down to what the body made good, and to nothing if it was pushed back: being
// pushed never speeds a body up.
float NoFasterThan(float speed, float madeGood) {
  if (speed * madeGood <= 0.0f) return 0.0f;
  return std::abs(madeGood) < std::abs(speed) ? madeGood : speed;
}

// Writes back where a body ended and returns it; one pushed by another must not end inside a
// solid.
Vec3 Settle(Moved& m, const std::vector<Solid>& solids, float deltaTime) {
  if (m.pushed) {
    PushOutOfAll(m, solids);
    // In a heap the body goes only as far as the others let it: what it pressed on beyond that
    // is not kept, or the heap would sink and shake under the speed it gathers.
    Vec3 went = (m.position - m.start) * (1.0f / deltaTime);
    m.velocity.x = NoFasterThan(m.velocity.x, went.x);
    m.velocity.y = NoFasterThan(m.velocity.y, went.y);
  }
  m.body->velocity = m.velocity;
  if (m.position != m.start) m.body->object().transform().SetPosition(m.position);
  return m.position;
}

// Kept for their storage, so that a steady step allocates nothing.
struct StepLists {
  std::vector<Solid> solids;
  std::vector<Solid> solidsBefore;
  std::vector<Solid> changedSolids;
  // Where bodies went away since the last step, as squares around them.
  std::vector<Solid> leftPlaces;
  std::vector<Moved> awake;
  std::vector<Moved> sleepers;
  std::vector<Moved*> sortedAwake;
  std::vector<Moved*> nearSleepers;
  std::vector<Moved*> touching;
  std::vector<Contact> contacts;
  // The solids that an awake body may end in.
  std::vector<Solid> nearSolids;
  GripKept grip;
};

StepLists& Lists() {
  static StepLists lists;
  return lists;
}

// The places that changed since the last step: solids that came, went or changed, and the
// places that bodies left.
void GatherSolids(Scene& scene, StepLists& lists) {
  lists.solids.swap(lists.solidsBefore);
  lists.solids.clear();
  lists.changedSolids.swap(lists.leftPlaces);
  lists.leftPlaces.clear();
  for (BoxCollider* collider : scene.Live<BoxCollider>()) {
    BoxCollider::Bounds bounds = collider->WorldBounds();
    lists.solids.push_back({collider, bounds.min, bounds.max});
  }
  if (lists.solids != lists.solidsBefore) {
    NoteChangedSolids(lists.solidsBefore, lists.solids, lists.changedSolids);
  }
}

bool NearChangedSolid(const RigidBody& body, Vec3 at, const std::vector<Solid>& changed) {
  for (const Solid& solid : changed) {
    if (Near(at, body.radius, solid)) return true;
  }
  return false;
}

}  // namespace

void NoteBodyLeft(Vec3 at, float radius) {
  Lists().leftPlaces.push_back(
      {nullptr, {at.x - radius, at.y - radius}, {at.x + radius, at.y + radius}});
}

void StepPhysics(Scene& scene, float deltaTime) {
  StepLists& lists = Lists();
  GatherSolids(scene, lists);
  lists.awake.clear();
  lists.sleepers.clear();
  for (RigidBody* body : scene.Live<RigidBody>()) {
    if (body->isKinematic) {
      body->WakeUp();
      continue;
    }
    if (body->sleeping_) {
      if (!body->DisturbedInSleep() &&
          !NearChangedSolid(*body, body->sleptAt_, lists.changedSolids)) {
        if (body->touchesBodies) {
          lists.sleepers.push_back({body, body->radius, body->bounciness, body->sleptAt_,
                                    body->sleptAt_, Vec3{}, 0.0f, true, false});
        }
        continue;
      }
      if (body->touchesBodies) NoteBodyLeft(body->sleptAt_, body->radius);
      body->WakeUp();
    }
    Vec3 velocity = body->velocity;
    if (body->useGravity) velocity = velocity + RigidBody::kGravity * deltaTime;
    Vec3 start = body->object().transform().position();
    lists.awake.push_back({body, body->radius, body->bounciness, start,
                           start + velocity * deltaTime, velocity, body->lastSpeed_, false, false});
  }
  KeepSolidsNear(lists.awake, lists.solids, lists.nearSolids);
  for (Moved& m : lists.awake) {
    float kept = lists.grip.For(m.body->groundGrip, deltaTime);
    for (const Solid& solid : lists.nearSolids) PushOut(m, solid, kept);
  }
  GatherTouching(lists.awake, lists.sleepers, lists.sortedAwake, lists.nearSleepers,
                 lists.touching);
  if (!lists.touching.empty()) {
    FindContacts(lists.touching, !lists.nearSleepers.empty(), lists.contacts);
    PushApartFromBelow(lists.contacts);
  }
  for (Moved& m : lists.awake) {
    m.body->NoteStep(m.start, Settle(m, lists.nearSolids, deltaTime), deltaTime);
  }
  for (Moved* m : lists.nearSleepers) {
    if (!m->asleep) {
      m->body->NoteStep(m->start, Settle(*m, lists.nearSolids, deltaTime), deltaTime);
    }
  }
}

}  // namespace engine
