#pragma once
// A small physics layer for a town seen from above: bodies move on the ground plane (their
// height and rotation are frozen), so a capsule standing upright meets walls as a circle
// against boxes. What it does:
// - Rigidbody: velocity, kinematic, constraints, drag; moved by the world each fixed step;
// - BoxCollider (axis-aligned; the object's rotation is not applied, the town's walls are
//   built along the axes) and CapsuleCollider (upright);
// - sliding: a moving body is pushed out of every solid collider it enters and loses only the
//   part of its velocity that points into it;
// - triggers: enter, stay and exit, with the other collider, for pairs where one side has a
//   body; the handlers are the ITriggerHandler components of both objects;
// - collisions: enter, stay and exit for the solid pairs the sliding resolves (a moving body's
//   capsule against a box or another capsule), with the other side and the contact point; the
//   handlers are the ICollisionHandler components of both objects;
// - a layer matrix over the 32 render layers (the same numbers are the physics layers);
// - queries: rays, sphere casts and sphere overlaps, triggers included (RaycastHit says which).
// Colliders take part only while enabled on an active object. Main thread only.
//
// Each step looks only at pairs whose bounds meet (a sweep along x over the colliders' boxes,
// where two colliders without a body are never paired), and each collider keeps its body and
// its object's contact handlers, found again only when the object's change stamp moved (a
// component joined or left, or anything under it changed: see GameObject::subtreeChange);
// whether they are enabled is asked at each use. Colliders and bodies are told apart by their
// component family, handlers by a cast kept per class, never by a dynamic_cast each time.

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsQueryWorld.h"

namespace platform {

class Engine;

// Bit values of Rigidbody::constraints.
enum RigidbodyConstraints : int32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

class Collider;
class Rigidbody;

namespace detail {
// The physics' component families (see ZIRE_COMPONENT_FAMILY); above the UI toolkit's bits
// (platform/ui/ComponentScan.h).
enum PhysicsFamily : uint32_t {
  kColliderFamily = 1u << 16,
  kBoxColliderFamily = 1u << 17,
  kCapsuleColliderFamily = 1u << 18,
  kRigidbodyFamily = 1u << 19,
};
}  // namespace detail

// Trigger contacts, called on every enabled component of both objects that implements it.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

// Where two solid colliders touch: a point between their facing surfaces (on both when they
// just touch), and the normal pointing from the other collider towards the one that hears it.
struct ContactPoint {
  Vector3 point{};
  Vector3 normal{};
  float separation = 0;  // the gap between the surfaces; negative while they overlap
};

// What a collision handler hears about the other side: its collider and body (none once that
// collider is gone, or for a wall without a body), and the contact points (none on exit).
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::vector<ContactPoint> contacts;
};

// Solid contacts, called on every enabled component of both objects that implements it.
class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

class Rigidbody final : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(Rigidbody, Component, detail::kRigidbodyFamily);
  Vector3 velocity{};
  bool isKinematic = false;     // moved only by its transform, never by the world
  bool detectCollisions = true;  // off: passes through solid colliders (triggers still count)
  bool useGravity = true;
  int32_t constraints = RigidbodyConstraints::None;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  float mass = 1.0f;

  void OnEnable() override;
  void OnDisable() override;

  static const std::vector<Rigidbody*>& AllEnabled();
};

class Collider : public Component {
 public:
  ZIRE_COMPONENT_FAMILY(Collider, Component, detail::kColliderFamily);
  bool isTrigger = false;
  Vector3 center{};  // in the object's space

  void OnEnable() override;
  void OnDisable() override;

  // The body that moves this collider: one on the same object, else none.
  Rigidbody* attachedRigidbody() const;
  // The collider's centre in the world.
  Vector3 worldCenter() const;

  static const std::vector<Collider*>& AllEnabled();

  // What the collider knows of its object, as of the object's change stamp: looked for again
  // only when the stamp moved. For the physics world.
  struct Kept {
    uint64_t version = 0;
    bool valid = false;
    Rigidbody* body = nullptr;            // the first body on the object, enabled or not
    // The object's components that hear contacts, in component order.
    std::vector<std::pair<Component*, ITriggerHandler*>> triggerHandlers;
    std::vector<std::pair<Component*, ICollisionHandler*>> collisionHandlers;
  };
  const Kept& KeptFor() const;

 private:
  friend class PhysicsWorld;
  mutable Kept kept_;
  uint32_t listIndex_ = 0;  // in AllEnabled(), as of the last step's broad phase
};

class BoxCollider final : public Collider {
 public:
  ZIRE_COMPONENT_FAMILY(BoxCollider, Collider, detail::kBoxColliderFamily);
  Vector3 size{1, 1, 1};
  // The world half extents (scale applied, signs dropped).
  Vector3 worldHalfSize() const;
  // The point of the box nearest to `p` (p itself when inside).
  Vector3 ClosestPoint(Vector3 p) const;
};

// Upright (along the object's y).
class CapsuleCollider final : public Collider {
 public:
  ZIRE_COMPONENT_FAMILY(CapsuleCollider, Collider, detail::kCapsuleColliderFamily);
  float radius = 0.5f;
  float height = 2.0f;
  float worldRadius() const;
  // The ends of the inner segment in the world; the capsule is every point within worldRadius.
  std::pair<Vector3, Vector3> worldSegment() const;
};

class PhysicsWorld final : public IPhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Steps after each fixed step of the engine until detached (or the world goes).
  void Attach(Engine& engine);
  void Detach();

  // Moves the bodies by their velocities for `dt` seconds, resolves contacts, reports triggers
  // and collisions, and ages the debug rays.
  void Step(float dt);

  // How near two solid colliders count as touching: a body resting against a wall still
  // touches it after the sliding has pushed it out.
  static constexpr float kContactOffset = 0.01f;

  Vector3 gravity{0, -9.81f, 0};

  // The layer matrix: whether colliders on the two layers meet (solid contacts and triggers).
  // Queries go by their own layer masks.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                 std::span<RaycastHit> results) override;
  int SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
                    std::span<RaycastHit> results) override;
  int OverlapSphere(Vector3 center, float radius, int32_t layerMask, std::span<Component*> results) override;

  // The nearest hit of a ray among the colliders on the mask's layers, triggers included.
  bool RaycastNearest(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, RaycastHit& hit);

  // What the last step's broad phase found: pairs whose bounds met (each tested once by shape),
  // out of the pairs a test of every collider against every other would have looked at.
  struct StepCounts {
    size_t colliders = 0;
    size_t bodies = 0;
    size_t pairsTested = 0;
    size_t allPairs = 0;
  };
  const StepCounts& LastStepCounts() const { return counts_; }

 private:
  struct Contact {
    Ref<Collider> a, b;
    bool operator==(const Contact& o) const { return a == o.a && b == o.b; }
  };
  // One collider in the step's broad phase: its bounds in the world (grown a little, so that a
  // pair that touches is always kept) and what the pair tests need of it.
  struct Proxy {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // attached and enabled
    Vector3 min{}, max{};
    uint32_t index = 0;      // in Collider::AllEnabled()
    int32_t moverIndex = -1;  // in Rigidbody::AllEnabled(), when this is a moving body's capsule
  };
  // A pair whose bounds meet: proxies by index, `first` before `second` in the collider list.
  struct Candidate {
    uint32_t first, second;
  };
  struct Touch {
    Contact pair;
    ContactPoint contact;  // as pair.a hears it
  };
  bool LayersMeet(const Collider& a, const Collider& b) const;
  void BuildProxies();
  void FindCandidates();
  void MoveBody(Rigidbody& body, float dt, float shifted);
  void ReportTriggers();
  void ReportCollisions();

  std::array<uint32_t, 32> ignored_{};  // bit j of row i: layers i and j do not meet
  std::vector<Contact> touching_;       // trigger pairs overlapping after the last step
  std::vector<Contact> colliding_;      // solid pairs touching after the last step
  // Kept from step to step, so that their room is not made again every step.
  std::vector<Proxy> proxies_;
  std::vector<uint32_t> order_;  // proxies by their bounds' least x
  std::vector<uint32_t> activeStill_, activeMoving_;
  std::vector<Candidate> candidates_;
  std::vector<Contact> nowScratch_, beforeScratch_;
  std::vector<Touch> touchScratch_;
  std::vector<uint32_t> movers_;  // the moving bodies' capsules, by proxy, in body order
  StepCounts counts_;
  Subscription stepSubscription_;
};

}  // namespace platform
