#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebugRays.h"
#include "platform/ui/ComponentScan.h"

namespace platform {

namespace {

std::vector<Rigidbody*>& Bodies() {
  static std::vector<Rigidbody*> list;
  return list;
}
std::vector<Collider*>& Colliders() {
  static std::vector<Collider*> list;
  return list;
}
template <typename T>
void Drop(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The shapes by their component family: the pair tests run thousands of times a step.
const BoxCollider* AsBox(const Collider& c) {
  return (c.families() & detail::kBoxColliderFamily) ? static_cast<const BoxCollider*>(&c) : nullptr;
}
const CapsuleCollider* AsCapsule(const Collider& c) {
  return (c.families() & detail::kCapsuleColliderFamily) ? static_cast<const CapsuleCollider*>(&c) : nullptr;
}

// The first live capsule on the object (the one a body moves and slides with).
CapsuleCollider* FirstCapsule(const GameObject& object) {
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (c && c->IsAlive() && (c->families() & detail::kCapsuleColliderFamily)) return static_cast<CapsuleCollider*>(c);
  }
  return nullptr;
}

// How much a collider's bounds are grown for the broad phase: a pair that touches (or comes
// within the contact offset) must never be dropped there, whatever the rounding.
constexpr float kBoundsMargin = 4 * PhysicsWorld::kContactOffset;

bool BoundsMeet(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax, float slack) {
  return aMin.x <= bMax.x + slack && bMin.x <= aMax.x + slack && aMin.y <= bMax.y + slack && bMin.y <= aMax.y + slack &&
         aMin.z <= bMax.z + slack && bMin.z <= aMax.z + slack;
}

// The collider's bounds in the world, grown by the margin; false for a shape the world does not
// know (it meets nothing).
bool BoundsOf(const Collider& c, Vector3& min, Vector3& max) {
  Vector3 lo, hi;
  if (const BoxCollider* box = AsBox(c)) {
    const Vector3 centre = box->worldCenter(), h = box->worldHalfSize();
    lo = centre - h;
    hi = centre + h;
  } else if (const CapsuleCollider* capsule = AsCapsule(c)) {
    const auto [a, b] = capsule->worldSegment();
    const float r = capsule->worldRadius();
    lo = {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::min(a.z, b.z) - r};
    hi = {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, std::max(a.z, b.z) + r};
  } else {
    return false;
  }
  // Relative to the coordinates too: far from the origin a float's step is larger.
  const float m = kBoundsMargin + 1e-5f * std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x),
                                                    std::fabs(hi.y), std::fabs(hi.z)});
  min = lo - Vector3{m, m, m};
  max = hi + Vector3{m, m, m};
  return true;
}

bool OnMask(const Collider& c, uint32_t mask) {
  const int layer = c.gameObject()->layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

// The distance between a vertical segment and a box, with the segment's nearest point.
float SegmentBoxDistance(Vector3 a, Vector3 b, const BoxCollider& box, Vector3& onSegment) {
  const Vector3 c = box.worldCenter();
  const Vector3 h = box.worldHalfSize();
  const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
  const float boxLo = c.y - h.y, boxHi = c.y + h.y;
  float y;
  if (hi < boxLo)
    y = hi;
  else if (lo > boxHi)
    y = lo;
  else
    y = std::clamp(c.y, std::max(lo, boxLo), std::min(hi, boxHi));  // the heights overlap
  onSegment = {a.x, y, a.z};
  return Vector3::Distance(onSegment, box.ClosestPoint(onSegment));
}

// Ray against an axis-aligned box (slabs); the entry distance and normal, or false.
bool RayBox(Vector3 o, Vector3 d, Vector3 c, Vector3 h, float& t, Vector3& normal) {
  float tNear = -kInfinity, tFar = kInfinity;
  const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ca[3] = {c.x, c.y, c.z}, ha[3] = {h.x, h.y, h.z};
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    const float lo = ca[i] - ha[i], hi = ca[i] + ha[i];
    if (std::fabs(da[i]) < 1e-8f) {
      if (oa[i] < lo || oa[i] > hi) return false;
      continue;
    }
    float t1 = (lo - oa[i]) / da[i], t2 = (hi - oa[i]) / da[i];
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = s;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (tFar < 0) return false;
  if (tNear < 0) {  // starting inside
    t = 0;
    normal = -d;
    return true;
  }
  t = tNear;
  normal = {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
  return true;
}

bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  if (cc <= 0) {
    t = 0;
    return true;
  }
  if (b > 0) return false;
  const float disc = b * b - cc;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return true;
}

// Ray against an upright capsule (segment a-b with a.y <= b.y, radius r).
bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, float& t) {
  if (Vector3::Distance(o, ClosestOnSegment(o, a, b)) <= r) {
    t = 0;
    return true;
  }
  float best = kInfinity;
  // The side: a circle in the ground plane, between the two ends' heights.
  const float dx = d.x, dz = d.z, mx = o.x - a.x, mz = o.z - a.z;
  const float qa = dx * dx + dz * dz;
  if (qa > 1e-12f) {
    const float qb = mx * dx + mz * dz, qc = mx * mx + mz * mz - r * r;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0) {
      const float ts = (-qb - std::sqrt(disc)) / qa;
      const float y = o.y + d.y * ts;
      if (ts >= 0 && y >= a.y && y <= b.y) best = ts;
    }
  }
  float tc;
  if (RaySphere(o, d, a, r, tc)) best = std::min(best, tc);
  if (RaySphere(o, d, b, r, tc)) best = std::min(best, tc);
  if (best == kInfinity) return false;
  t = best;
  return true;
}

// A ray (or a sphere of `inflate` swept along it) against one collider.
bool CastAgainst(const Collider& c, Vector3 o, Vector3 d, float inflate, RaycastHit& hit) {
  float t = 0;
  Vector3 normal{};
  if (auto* box = AsBox(c)) {
    // The box grown by the sphere's radius: corners count a little early, which the town's
    // queries (short rays, door checks) never notice.
    const Vector3 h = box->worldHalfSize() + Vector3{inflate, inflate, inflate};
    if (!RayBox(o, d, box->worldCenter(), h, t, normal)) return false;
  } else if (auto* capsule = AsCapsule(c)) {
    const auto [a, b] = capsule->worldSegment();
    if (!RayCapsule(o, d, a, b, capsule->worldRadius() + inflate, t)) return false;
    const Vector3 p = o + d * t;
    normal = (p - ClosestOnSegment(p, a, b)).Normalized();
  } else {
    return false;
  }
  hit.collider = const_cast<Collider*>(&c);
  hit.isTrigger = c.isTrigger;
  hit.distance = t;
  hit.point = o + d * t - normal * inflate;
  hit.normal = normal;
  return true;
}

bool SphereOverlaps(const Collider& c, Vector3 center, float radius) {
  if (auto* box = AsBox(c))
    return Vector3::Distance(center, box->ClosestPoint(center)) <= radius;
  if (auto* capsule = AsCapsule(c)) {
    const auto [a, b] = capsule->worldSegment();
    return Vector3::Distance(center, ClosestOnSegment(center, a, b)) <= radius + capsule->worldRadius();
  }
  return false;
}

// Whether two colliders overlap (touching counts).
bool ShapesOverlap(const Collider& x, const Collider& y) {
  auto* bx = AsBox(x);
  auto* by = AsBox(y);
  auto* cx = AsCapsule(x);
  auto* cy = AsCapsule(y);
  if (bx && by) {
    const Vector3 d = bx->worldCenter() - by->worldCenter();
    const Vector3 h = bx->worldHalfSize() + by->worldHalfSize();
    return std::fabs(d.x) <= h.x && std::fabs(d.y) <= h.y && std::fabs(d.z) <= h.z;
  }
  if (cx && cy) {
    const auto [a1, b1] = cx->worldSegment();
    const auto [a2, b2] = cy->worldSegment();
    const float gap = std::max({0.0f, a2.y - b1.y, a1.y - b2.y});
    const float dx = a1.x - a2.x, dz = a1.z - a2.z;
    const float r = cx->worldRadius() + cy->worldRadius();
    return dx * dx + dz * dz + gap * gap <= r * r;
  }
  const CapsuleCollider* capsule = cx ? cx : cy;
  const BoxCollider* box = bx ? bx : by;
  if (!capsule || !box) return false;
  const auto [a, b] = capsule->worldSegment();
  Vector3 onSegment;
  return SegmentBoxDistance(a, b, *box, onSegment) <= capsule->worldRadius();
}

// How far, and along which ground-plane normal, a body's capsule must move to leave a solid
// collider; false when they do not touch.
bool Penetration(const CapsuleCollider& body, const Collider& solid, Vector3& normal, float& depth) {
  const auto [a, b] = body.worldSegment();
  const float r = body.worldRadius();
  if (auto* box = AsBox(solid)) {
    Vector3 onSegment;
    const float distance = SegmentBoxDistance(a, b, *box, onSegment);
    if (distance >= r) return false;
    const Vector3 q = box->ClosestPoint(onSegment);
    Vector3 away{onSegment.x - q.x, 0, onSegment.z - q.z};
    const float flat = away.Magnitude();
    if (flat > 1e-5f) {
      normal = away / flat;
      depth = r - flat;
      return true;
    }
    // The centre line is inside the box: leave by the nearer side.
    const Vector3 c = box->worldCenter(), h = box->worldHalfSize();
    const float px = h.x - std::fabs(a.x - c.x), pz = h.z - std::fabs(a.z - c.z);
    if (px < pz) {
      normal = {a.x >= c.x ? 1.0f : -1.0f, 0, 0};
      depth = px + r;
    } else {
      normal = {0, 0, a.z >= c.z ? 1.0f : -1.0f};
      depth = pz + r;
    }
    return true;
  }
  if (auto* other = AsCapsule(solid)) {
    const auto [a2, b2] = other->worldSegment();
    if (std::max(a.y, a2.y) - std::min(b.y, b2.y) > r + other->worldRadius()) return false;
    Vector3 away{a.x - a2.x, 0, a.z - a2.z};
    const float flat = away.Magnitude();
    const float reach = r + other->worldRadius();
    if (flat >= reach) return false;
    normal = flat > 1e-5f ? away / flat : Vector3{1, 0, 0};
    depth = reach - flat;
    return true;
  }
  return false;
}

// Where a moving body's capsule touches a solid collider, as the capsule hears it; false when
// they are further apart than the contact offset. One point per pair: between the capsule's
// nearest point and the other's surface along the normal.
bool SolidContactOf(const CapsuleCollider& capsule, const Collider& solid, ContactPoint& contact) {
  const auto [a, b] = capsule.worldSegment();
  const float r = capsule.worldRadius();
  Vector3 onOther;  // the other's surface point facing the capsule
  if (auto* box = AsBox(solid)) {
    Vector3 onSegment;
    const float distance = SegmentBoxDistance(a, b, *box, onSegment);
    if (distance > r + PhysicsWorld::kContactOffset) return false;
    if (distance > 1e-5f) {
      onOther = box->ClosestPoint(onSegment);
      contact.normal = (onSegment - onOther) / distance;
      contact.separation = distance - r;
    } else {
      // The centre line is inside the box: the side the sliding pushes it out of.
      float depth = 0;
      if (!Penetration(capsule, *box, contact.normal, depth)) return false;
      contact.separation = -depth;
      onOther = onSegment + contact.normal * (depth - r);
    }
  } else if (auto* other = AsCapsule(solid)) {
    const auto [a2, b2] = other->worldSegment();
    const float r2 = other->worldRadius();
    // The nearest points of two upright segments: the middle of the heights they share, else
    // the ends that face each other.
    const float lo = std::max(a.y, a2.y), hi = std::min(b.y, b2.y);
    float y1 = (lo + hi) / 2, y2 = y1;
    if (lo > hi) {
      y1 = a.y > b2.y ? a.y : b.y;
      y2 = a.y > b2.y ? b2.y : a2.y;
    }
    const Vector3 p1{a.x, y1, a.z}, p2{a2.x, y2, a2.z};
    const float distance = Vector3::Distance(p1, p2);
    if (distance > r + r2 + PhysicsWorld::kContactOffset) return false;
    contact.normal = distance > 1e-5f ? (p1 - p2) / distance : Vector3{1, 0, 0};
    contact.separation = distance - r - r2;
    onOther = p2 + contact.normal * r2;
  } else {
    return false;
  }
  contact.point = onOther + contact.normal * (contact.separation / 2);
  return true;
}

// Calls `call` on each enabled handler of `self`'s object, in component order, while both sides
// are there. The list is the collider's kept one, looked at again before each call: a handler
// that adds or removes components (or destroys either side) is seen at once.
template <typename H, typename F>
void CallHandlers(const Ref<Collider>& self, const Ref<Collider>* other, F&& call) {
  for (size_t i = 0;; ++i) {
    const Collider* c = self.Get();
    if (!c || (other && !other->Get())) return;
    const GameObject* g = c->gameObject();
    if (!g || !g->IsAlive()) return;
    const Collider::Kept& kept = c->KeptFor();
    const auto& list = [&]() -> const auto& {
      if constexpr (std::is_same_v<H, ITriggerHandler>)
        return kept.triggerHandlers;
      else
        return kept.collisionHandlers;
    }();
    if (i >= list.size()) return;
    const auto [component, handler] = list[i];
    if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
    call(*handler);
  }
}

}  // namespace

// ---- components ----

void Rigidbody::OnEnable() { Bodies().push_back(this); }
void Rigidbody::OnDisable() { Drop(Bodies(), this); }
const std::vector<Rigidbody*>& Rigidbody::AllEnabled() { return Bodies(); }

void Collider::OnEnable() { Colliders().push_back(this); }
void Collider::OnDisable() { Drop(Colliders(), this); }
const std::vector<Collider*>& Collider::AllEnabled() { return Colliders(); }

const Collider::Kept& Collider::KeptFor() const {
  const GameObject* object = gameObject();
  const uint64_t version = object ? object->subtreeChange() : 0;
  if (kept_.valid && kept_.version == version) return kept_;
  kept_.valid = true;
  kept_.version = version;
  // Changes from here on stamp a newer generation than the one kept (several in one frame would
  // otherwise share it).
  GameObject::BeginChangeGeneration();
  kept_.body = nullptr;
  kept_.triggerHandlers.clear();
  kept_.collisionHandlers.clear();
  if (!object) return kept_;
  for (size_t i = 0; i < object->componentCount(); ++i) {
    Component* c = object->GetComponentAt(i);
    if (!c || !c->IsAlive()) continue;
    if (!kept_.body && (c->families() & detail::kRigidbodyFamily)) kept_.body = static_cast<Rigidbody*>(c);
    // Any class may hear contacts, so there is no family bit: the cast is asked once per class.
    if (auto* h = detail::InterfaceOf<ITriggerHandler>(c)) kept_.triggerHandlers.emplace_back(c, h);
    if (auto* h = detail::InterfaceOf<ICollisionHandler>(c)) kept_.collisionHandlers.emplace_back(c, h);
  }
  return kept_;
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = KeptFor().body;
  return body && body->IsAlive() && body->isActiveAndEnabled() ? body : nullptr;
}

Vector3 Collider::worldCenter() const { return transform()->TransformPoint(center); }

Vector3 BoxCollider::worldHalfSize() const {
  const Vector3 s = Vector3::Scale(size, transform()->lossyScale());
  return {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
  const Vector3 c = worldCenter(), h = worldHalfSize();
  return {std::clamp(p.x, c.x - h.x, c.x + h.x), std::clamp(p.y, c.y - h.y, c.y + h.y),
          std::clamp(p.z, c.z - h.z, c.z + h.z)};
}

float CapsuleCollider::worldRadius() const {
  const Vector3 s = transform()->lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.z));
}

std::pair<Vector3, Vector3> CapsuleCollider::worldSegment() const {
  const Vector3 c = worldCenter();
  const float r = worldRadius();
  const float half = std::max(height * std::fabs(transform()->lossyScale().y) * 0.5f - r, 0.0f);
  return {c - Vector3{0, half, 0}, c + Vector3{0, half, 0}};
}

// ---- world ----

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Attach(Engine& engine) {
  stepSubscription_ = engine.OnFixedStepEnd.Subscribe([this, &engine] {
    Step(static_cast<float>(engine.fixedDeltaTime()));
  });
}

void PhysicsWorld::Detach() { stepSubscription_ = Subscription(); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
  const auto set = [&](int i, int j) {
    if (ignore)
      ignored_[static_cast<size_t>(i)] |= 1u << j;
    else
      ignored_[static_cast<size_t>(i)] &= ~(1u << j);
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
  return (ignored_[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

bool PhysicsWorld::LayersMeet(const Collider& a, const Collider& b) const {
  return !GetIgnoreLayerCollision(a.gameObject()->layer(), b.gameObject()->layer());
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  DebugRays::Age(dt);
  // The bounds before the moves: what a moving body may meet, give or take how far the bodies
  // moved before it (every collider moves with the bodies above it, by translation only).
  BuildProxies();
  // A copy: a body's move never changes the list, but be safe against handlers.
  const std::vector<Rigidbody*> bodies = Bodies();
  float shifted = 0;
  for (Rigidbody* body : bodies) {
    if (!body->IsAlive() || !body->isActiveAndEnabled() || body->isKinematic) continue;
    const Vector3 from = body->transform()->position();
    MoveBody(*body, dt, shifted);
    shifted += Vector3::Distance(from, body->transform()->position());
  }
  if (shifted > 0) BuildProxies();
  FindCandidates();
  ReportTriggers();
  ReportCollisions();
}

void PhysicsWorld::BuildProxies() {
  const std::vector<Collider*>& all = Colliders();
  proxies_.resize(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    Collider* c = all[i];
    Proxy& p = proxies_[i];
    p.collider = c;
    p.index = static_cast<uint32_t>(i);
    p.moverIndex = -1;
    c->listIndex_ = p.index;
    p.body = c->attachedRigidbody();
    if (!BoundsOf(*c, p.min, p.max)) {
      p.min = {kInfinity, kInfinity, kInfinity};  // meets nothing
      p.max = {-kInfinity, -kInfinity, -kInfinity};
    }
  }
  // A moving body's capsule: the one it slides and collides with.
  const std::vector<Rigidbody*>& bodies = Bodies();
  for (size_t k = 0; k < bodies.size(); ++k) {
    Rigidbody* body = bodies[k];
    if (!body->IsAlive() || !body->isActiveAndEnabled() || body->isKinematic || !body->detectCollisions) continue;
    CapsuleCollider* capsule = FirstCapsule(*body->gameObject());
    if (!capsule || !capsule->isActiveAndEnabled() || capsule->isTrigger) continue;
    const uint32_t i = capsule->listIndex_;
    if (i < proxies_.size() && proxies_[i].collider == capsule && proxies_[i].moverIndex < 0)
      proxies_[i].moverIndex = static_cast<int32_t>(k);
  }
}

void PhysicsWorld::FindCandidates() {
  // Sweep along x: the proxies in the order of their least x, each checked against those still
  // open (their greatest x not yet passed) in y and z. Two colliders without a body neither
  // hear triggers nor collide, so the still ones are only ever checked against moving ones.
  const size_t n = proxies_.size();
  order_.resize(n);
  for (size_t i = 0; i < n; ++i) order_[i] = static_cast<uint32_t>(i);
  std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
    const float ax = proxies_[a].min.x, bx = proxies_[b].min.x;
    return ax < bx || (ax == bx && a < b);
  });
  activeStill_.clear();
  activeMoving_.clear();
  candidates_.clear();
  for (const uint32_t i : order_) {
    const Proxy& p = proxies_[i];
    if (!(p.min.x <= p.max.x)) continue;  // a shape the world does not know
    const auto visit = [&](std::vector<uint32_t>& open) {
      for (size_t k = 0; k < open.size();) {
        const Proxy& q = proxies_[open[k]];
        if (q.max.x < p.min.x) {  // passed: it meets nothing further along
          open[k] = open.back();
          open.pop_back();
          continue;
        }
        if (q.min.y <= p.max.y && p.min.y <= q.max.y && q.min.z <= p.max.z && p.min.z <= q.max.z)
          candidates_.push_back({std::min(p.index, q.index), std::max(p.index, q.index)});
        ++k;
      }
    };
    visit(activeMoving_);
    if (p.body) {
      visit(activeStill_);
      activeMoving_.push_back(i);
    } else {
      activeStill_.push_back(i);
    }
  }
  // The order a test of every pair in list order would have found them in.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.first < b.first || (a.first == b.first && a.second < b.second);
  });
  counts_.colliders = n;
  counts_.bodies = Bodies().size();
  counts_.pairsTested = candidates_.size();
  counts_.allPairs = n > 1 ? n * (n - 1) / 2 : 0;
}

void PhysicsWorld::MoveBody(Rigidbody& body, float dt, float shifted) {
  Vector3 v = body.velocity;
  if (body.useGravity) v += gravity * dt;
  v = v * std::max(0.0f, 1.0f - body.drag * dt);
  if (body.constraints & FreezePositionX) v.x = 0;
  if (body.constraints & FreezePositionY) v.y = 0;
  if (body.constraints & FreezePositionZ) v.z = 0;
  Transform& t = *body.transform();
  t.SetPosition(t.position() + v * dt);

  CapsuleCollider* capsule = FirstCapsule(*body.gameObject());
  if (body.detectCollisions && capsule && capsule->isActiveAndEnabled() && !capsule->isTrigger) {
    // A few passes settle a corner, where two walls push at once.
    for (int pass = 0; pass < 4; ++pass) {
      bool moved = false;
      Vector3 lo, hi;
      BoundsOf(*capsule, lo, hi);
      float pushed = 0;  // how far this pass has pushed the capsule from those bounds
      for (const Proxy& proxy : proxies_) {
        // The bounds are those before this step's moves: grown by how far things moved since.
        if (!BoundsMeet(lo, hi, proxy.min, proxy.max, shifted + pushed)) continue;
        Collider* solid = proxy.collider;
        if (solid->isTrigger || solid->gameObject() == body.gameObject() || !LayersMeet(*capsule, *solid)) continue;
        Vector3 normal;
        float depth = 0;
        if (!Penetration(*capsule, *solid, normal, depth)) continue;
        t.SetPosition(t.position() + normal * depth);
        pushed += depth;
        // Slide: keep the velocity along the wall, drop what points into it.
        const float into = Vector3::Dot(v, normal);
        if (into < 0) v -= normal * into;
        moved = true;
      }
      if (!moved) break;
    }
  }
  body.velocity = v;
}

void PhysicsWorld::ReportTriggers() {
  std::vector<Contact>& now = nowScratch_;
  now.clear();
  for (const Candidate& pair : candidates_) {
    const Proxy& pa = proxies_[pair.first];
    const Proxy& pb = proxies_[pair.second];
    Collider* a = pa.collider;
    Collider* b = pb.collider;
    if (!a->isTrigger && !b->isTrigger) continue;
    if (a->gameObject() == b->gameObject()) continue;
    if (!pa.body && !pb.body) continue;
    if (!LayersMeet(*a, *b) || !ShapesOverlap(*a, *b)) continue;
    // One order per pair, whatever the list order: by instance id.
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    now.push_back({Ref<Collider>(a), Ref<Collider>(b)});
  }
  const auto report = [](const Contact& c, auto&& call) {
    CallHandlers<ITriggerHandler>(c.a, &c.b, [&](ITriggerHandler& h) { call(h, *c.b.Get()); });
    CallHandlers<ITriggerHandler>(c.b, &c.a, [&](ITriggerHandler& h) { call(h, *c.a.Get()); });
  };
  std::vector<Contact>& before = beforeScratch_;
  before.swap(touching_);
  touching_ = now;
  for (const Contact& c : before) {
    if (std::find(now.begin(), now.end(), c) != now.end()) continue;
    // A pair whose other side went (disabled, destroyed) ends too: the side still there hears it.
    if (c.a.Get() && c.b.Get()) report(c, [](ITriggerHandler& h, Collider& other) { h.OnTriggerExit(other); });
  }
  for (const Contact& c : now) {
    const bool was = std::find(before.begin(), before.end(), c) != before.end();
    if (was)
      report(c, [](ITriggerHandler& h, Collider& other) { h.OnTriggerStay(other); });
    else
      report(c, [](ITriggerHandler& h, Collider& other) { h.OnTriggerEnter(other); });
  }
  before.clear();
  now.clear();
}

void PhysicsWorld::ReportCollisions() {
  // The trigger handlers may have switched colliders off or destroyed them (they leave the
  // list): then the bounds are worked out again. A moving body a handler moved (a teleport) is
  // looked at where it is now; anything else a handler moved is seen there from the next step.
  const std::vector<Collider*>& all = Colliders();
  if (proxies_.size() != all.size() ||
      !std::equal(proxies_.begin(), proxies_.end(), all.begin(),
                  [](const Proxy& p, const Collider* c) { return p.collider == c; }) ||
      Bodies().size() != counts_.bodies)
    BuildProxies();
  std::vector<Touch>& now = touchScratch_;
  now.clear();
  // Each moving body's capsule against the colliders whose bounds meet its own, in list order.
  movers_.clear();
  for (const Proxy& p : proxies_)
    if (p.moverIndex >= 0) movers_.push_back(p.index);
  std::sort(movers_.begin(), movers_.end(),
            [&](uint32_t x, uint32_t y) { return proxies_[x].moverIndex < proxies_[y].moverIndex; });
  for (const uint32_t m : movers_) {
    auto* capsule = static_cast<CapsuleCollider*>(proxies_[m].collider);
    const Rigidbody* body = capsule->attachedRigidbody();
    if (!body || body->isKinematic || !body->detectCollisions) continue;  // a handler changed it
    Vector3 lo, hi;
    BoundsOf(*capsule, lo, hi);
    for (const Proxy& proxy : proxies_) {
      const bool moving = proxy.moverIndex >= 0;
      if (moving) {
        // Another moving body: where it stands now.
        Vector3 otherLo, otherHi;
        BoundsOf(*proxy.collider, otherLo, otherHi);
        if (!BoundsMeet(lo, hi, otherLo, otherHi, 0)) continue;
      } else if (!BoundsMeet(lo, hi, proxy.min, proxy.max, 0)) {
        continue;
      }
      ++counts_.pairsTested;
      Collider* solid = proxy.collider;
      if (solid->isTrigger || solid->gameObject() == capsule->gameObject() || !LayersMeet(*capsule, *solid)) continue;
      ContactPoint contact;
      if (!SolidContactOf(*capsule, *solid, contact)) continue;
      Collider* a = capsule;
      Collider* b = solid;
      // One order per pair, as for triggers; two moving bodies find each other twice.
      if (a->GetInstanceID() > b->GetInstanceID()) {
        std::swap(a, b);
        contact.normal = -contact.normal;
      }
      const Contact pair{Ref<Collider>(a), Ref<Collider>(b)};
      if (std::none_of(now.begin(), now.end(), [&](const Touch& t) { return t.pair == pair; }))
        now.push_back({pair, contact});
    }
  }
  if (now.empty() && colliding_.empty()) return;

  // Each side hears the other; a side gone (destroyed) hears nothing and is heard as none.
  const auto report = [](const Contact& c, const ContactPoint* contact, auto&& call) {
    for (const bool first : {true, false}) {
      const Ref<Collider>& self = first ? c.a : c.b;
      Collider* other = first ? c.b.Get() : c.a.Get();
      if (!self.Get()) continue;
      Collision collision;
      collision.collider = other;
      collision.rigidbody = other ? other->attachedRigidbody() : nullptr;
      if (contact) {
        ContactPoint heard = *contact;
        if (!first) heard.normal = -heard.normal;
        collision.contacts.push_back(heard);
      }
      CallHandlers<ICollisionHandler>(self, nullptr, [&](ICollisionHandler& h) { call(h, collision); });
    }
  };
  const std::vector<Contact> before = std::move(colliding_);
  colliding_.clear();
  for (const Touch& t : now) colliding_.push_back(t.pair);
  for (const Contact& c : before)
    if (std::find(colliding_.begin(), colliding_.end(), c) == colliding_.end())
      report(c, nullptr, [](ICollisionHandler& h, const Collision& x) { h.OnCollisionExit(x); });
  for (const Touch& t : now) {
    if (std::find(before.begin(), before.end(), t.pair) != before.end())
      report(t.pair, &t.contact, [](ICollisionHandler& h, const Collision& x) { h.OnCollisionStay(x); });
    else
      report(t.pair, &t.contact, [](ICollisionHandler& h, const Collision& x) { h.OnCollisionEnter(x); });
  }
}

// ---- queries ----

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                             std::span<RaycastHit> results) {
  return SphereCastAll(origin, 0.0f, direction, maxDistance, layerMask, results);
}

int PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
                                std::span<RaycastHit> results) {
  const Vector3 d = direction.Normalized();
  if (d == Vector3::Zero() || !(maxDistance >= 0) || radius < 0) return 0;
  int count = 0;
  for (Collider* c : Colliders()) {
    if (static_cast<size_t>(count) >= results.size()) break;
    if (!OnMask(*c, static_cast<uint32_t>(layerMask))) continue;
    RaycastHit hit;
    if (CastAgainst(*c, origin, d, radius, hit) && hit.distance <= maxDistance)
      results[static_cast<size_t>(count++)] = hit;
  }
  return count;
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, int32_t layerMask, std::span<Component*> results) {
  int count = 0;
  for (Collider* c : Colliders()) {
    if (static_cast<size_t>(count) >= results.size()) break;
    if (OnMask(*c, static_cast<uint32_t>(layerMask)) && SphereOverlaps(*c, center, radius))
      results[static_cast<size_t>(count++)] = c;
  }
  return count;
}

bool PhysicsWorld::RaycastNearest(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                  RaycastHit& hit) {
  const Vector3 d = direction.Normalized();
  bool any = false;
  hit = RaycastHit{};
  if (d == Vector3::Zero()) return false;
  for (Collider* c : Colliders()) {
    if (!OnMask(*c, layerMask)) continue;
    RaycastHit h;
    if (CastAgainst(*c, origin, d, 0.0f, h) && h.distance <= maxDistance && (!any || h.distance < hit.distance)) {
      hit = h;
      any = true;
    }
  }
  return any;
}

}  // namespace platform
