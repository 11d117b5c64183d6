#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics/DebugRays.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/ui/Camera.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using namespace platform;

// Writes "<own object> <event> <other object>" for every trigger contact it hears.
class TriggerLog final : public Component, public ITriggerHandler {
 public:
  explicit TriggerLog(std::vector<std::string>& log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { log_.push_back(name() + " enter " + other.name()); }
  void OnTriggerStay(Collider& other) override { log_.push_back(name() + " stay " + other.name()); }
  void OnTriggerExit(Collider& other) override { log_.push_back(name() + " exit " + other.name()); }

 private:
  std::vector<std::string>& log_;
};

// Writes "<own object> <event> <other collider, or none>" for every collision it hears, and
// keeps the last one.
class CollisionLog final : public Component, public ICollisionHandler {
 public:
  explicit CollisionLog(std::vector<std::string>& log) : log_(log) {}
  void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
  void OnCollisionStay(const Collision& c) override { Note("stay", c); }
  void OnCollisionExit(const Collision& c) override { Note("exit", c); }
  Collision last;

 private:
  void Note(const char* what, const Collision& c) {
    log_.push_back(name() + " " + what + " " + (c.collider ? c.collider->name() : "none"));
    last = c;
  }
  std::vector<std::string>& log_;
};

// A trigger handler that, on entering, destroys what it is told to (its own object, or another
// component of it) and logs like TriggerLog.
class DestroyingTriggerLog final : public Component, public ITriggerHandler {
 public:
  DestroyingTriggerLog(std::vector<std::string>& log, std::function<void()> onEnter)
      : log_(log), onEnter_(std::move(onEnter)) {}
  void OnTriggerEnter(Collider& other) override {
    log_.push_back(name() + " enter " + other.name());
    onEnter_();
  }
  void OnTriggerStay(Collider& other) override { log_.push_back(name() + " stay " + other.name()); }
  void OnTriggerExit(Collider& other) override { log_.push_back(name() + " exit " + other.name()); }

 private:
  std::vector<std::string>& log_;
  std::function<void()> onEnter_;
};

class ClickLog final : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override { ++downs; }
  void OnPointerClick(PointerEventData&) override { ++clicks; }
  int downs = 0, clicks = 0;
};

struct Physics : uitest::UiScene {
  PhysicsWorld world;
  std::vector<std::string> log;

  Physics() { world.Attach(env.engine); }

  // A walking body like the local character: a capsule of radius 5 and height 13 whose centre
  // sits 4 up and 5 ahead, height and rotations frozen, no gravity.
  Rigidbody& Walker(Vector3 at, Vector3 velocity, int layer = 0) {
    GameObject& go = GameObject::Create("walker");
    go.SetLayer(layer);
    go.transform()->SetPosition(at);
    auto* body = go.AddComponent<Rigidbody>();
    body->useGravity = false;
    body->constraints = 116;
    body->velocity = velocity;
    auto* capsule = go.AddComponent<CapsuleCollider>();
    capsule->radius = 5;
    capsule->height = 13;
    capsule->center = {0, 4, 5};
    return *body;
  }
  BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(layer);
    go.transform()->SetPosition(at);
    auto* box = go.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return *box;
  }
  size_t Count(const std::string& line) const { return static_cast<size_t>(std::count(log.begin(), log.end(), line)); }
  // Fixed steps of 0.02 s (the engine's), in frames.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) env.engine.Step(0.02);
  }
};

// A body walking into walls keeps the part of its motion along them.
TEST_F(Physics, BodiesSlideAlongWallsAndStopAtCorners) {
  struct Case {
    const char* name;
    std::vector<std::pair<Vector3, Vector3>> walls;  // centre, size
    Vector3 velocity;
    Vector3 expectedAfterOneSecond;  // of the object (the capsule's centre is 5 further in z)
  };
  const std::vector<Case> cases = {
      {"open ground", {}, {30, 0, 0}, {30, 2, 0}},
      // A wall whose face is at x = 20: the capsule (radius 5) stops with its centre at x = 15.
      {"wall ahead, walking diagonally", {{{25, 5, 0}, {10, 20, 200}}}, {30, 0, 30}, {15, 2, 30}},
      {"wall ahead, walking straight", {{{25, 5, 0}, {10, 20, 200}}}, {30, 0, 0}, {15, 2, 0}},
      // Faces at x = 20 and (for the capsule centre at z + 5) z = 20: a corner.
      {"corner", {{{25, 5, 0}, {10, 20, 200}}, {{0, 5, 25}, {200, 20, 10}}}, {30, 0, 30}, {15, 2, 10}},
      // Height is frozen: a vertical velocity moves nothing.
      {"vertical velocity", {}, {0, 30, 0}, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    for (const auto& [at, size] : c.walls) made.push_back(Box("wall", at, size).gameObject());
    Rigidbody& body = Walker({0, 2, 0}, c.velocity);
    made.push_back(body.gameObject());
    for (int i = 0; i < 50; ++i) {
      body.velocity = c.velocity;  // as the movement sets it every step
      Steps(1);
    }
    const Vector3 p = body.transform()->position();
    EXPECT_NEAR(p.x, c.expectedAfterOneSecond.x, 0.05f);
    EXPECT_NEAR(p.y, c.expectedAfterOneSecond.y, 0.05f);
    EXPECT_NEAR(p.z, c.expectedAfterOneSecond.z, 0.05f);
    for (GameObject* g : made) Object::DestroyImmediate(g);
  }
}

TEST_F(Physics, DragSlowsAndKinematicBodiesStayPut) {
  Rigidbody& drifting = Walker({0, 2, 0}, {10, 0, 0});
  drifting.drag = 0.5f;
  Rigidbody& held = Walker({100, 2, 0}, {10, 0, 0});
  held.isKinematic = true;
  Steps(50);
  EXPECT_LT(drifting.velocity.x, 10.0f * 0.99f);
  EXPECT_GT(drifting.transform()->position().x, 5.0f);
  EXPECT_EQ(held.transform()->position().x, 100.0f);
}

TEST_F(Physics, TriggersReportEnterStayAndExitToBothSides) {
  Box("door", {0, 5, 40}, {20, 20, 10}, true).gameObject()->AddComponent<TriggerLog>(log);
  Rigidbody& body = Walker({0, 2, 0}, {0, 0, 30});
  body.gameObject()->AddComponent<TriggerLog>(log);
  // The capsule's front reaches the door's near face (z = 35) when the object is at z = 25.
  Steps(40);  // at z = 24: not yet
  EXPECT_TRUE(log.empty());
  Steps(2);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "door enter walker");
  EXPECT_EQ(log[1], "walker enter door");
  log.clear();
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"door stay walker", "walker stay door"}));
  // Through and out: the capsule's back leaves z = 45 when the object passes z = 50.
  Steps(60);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "door exit walker");
  EXPECT_EQ(log.back(), "walker exit door");
  const size_t afterExit = log.size();
  Steps(5);
  EXPECT_EQ(log.size(), afterExit) << "nothing after the exit";
}

TEST_F(Physics, TriggersSkipInactiveIgnoredAndBodilessPairs) {
  struct Case {
    const char* name;
    bool deactivateTrigger;
    bool ignoreLayers;
    bool kinematicOnly;  // the walker carries no body at all
    bool expectContact;
  };
  const std::vector<Case> cases = {
      {"plain contact", false, false, false, true},
      {"trigger on an inactive object", true, false, false, false},
      {"layers kept apart by the matrix", false, true, false, false},
      {"neither side has a body", false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    world.IgnoreLayerCollision(3, 5, c.ignoreLayers);
    BoxCollider& trigger = Box("pad", {0, 5, 5}, {30, 20, 30}, true, 5);
    trigger.gameObject()->AddComponent<TriggerLog>(log);
    if (c.deactivateTrigger) trigger.gameObject()->SetActive(false);
    Rigidbody& body = Walker({0, 2, 0}, {}, 3);
    GameObject* walker = body.gameObject();
    if (c.kinematicOnly) Object::DestroyImmediate(&body);
    Steps(2);
    EXPECT_EQ(!log.empty(), c.expectContact);
    Object::DestroyImmediate(trigger.gameObject());
    Object::DestroyImmediate(walker);
  }
  world.IgnoreLayerCollision(3, 5, false);
}

TEST_F(Physics, AColliderSwitchedOffInsideATriggerEndsTheContact) {
  BoxCollider& pad = Box("pad", {0, 5, 5}, {30, 20, 30}, true);
  Walker({0, 2, 0}, {}).gameObject()->AddComponent<TriggerLog>(log);
  Steps(1);
  ASSERT_EQ(log, (std::vector<std::string>{"walker enter pad"}));
  log.clear();
  pad.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker exit pad"})) << "the side still there hears the end";
  log.clear();
  Steps(1);
  EXPECT_TRUE(log.empty());
  pad.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker enter pad"})) << "it comes back as a new contact";
}

TEST_F(Physics, TheLayerMatrixLetsBodiesThroughWallsOfIgnoredLayers) {
  struct Case {
    const char* name;
    int wallLayer;
    bool ignore;
    float expectedX;
  };
  const std::vector<Case> cases = {{"same layer", 3, false, 15}, {"ignored pair", 4, true, 30}, {"other layer met", 4, false, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.IgnoreLayerCollision(3, 4, c.ignore);
    GameObject* wall = Box("wall", {25, 5, 0}, {10, 20, 200}, false, c.wallLayer).gameObject();
    Rigidbody& body = Walker({0, 2, 0}, {}, 3);
    for (int i = 0; i < 50; ++i) {
      body.velocity = {30, 0, 0};
      Steps(1);
    }
    EXPECT_NEAR(body.transform()->position().x, c.expectedX, 0.05f);
    EXPECT_EQ(world.GetIgnoreLayerCollision(4, 3), c.ignore) << "the matrix is symmetric";
    Object::DestroyImmediate(wall);
    Object::DestroyImmediate(body.gameObject());
  }
  world.IgnoreLayerCollision(3, 4, false);
  EXPECT_FALSE(world.GetIgnoreLayerCollision(-1, 40)) << "layers out of range are never ignored";
}

TEST_F(Physics, SphereOverlapFindsCollidersOnTheMaskIncludingTriggers) {
  Box("near box", {10, 0, 0}, {4, 4, 4});
  Box("trigger", {0, 0, 10}, {4, 4, 4}, true);
  Box("other layer", {-10, 0, 0}, {4, 4, 4}, false, 6);
  Box("far box", {50, 0, 0}, {4, 4, 4});
  Box("inactive", {0, 0, -10}, {4, 4, 4}).gameObject()->SetActive(false);
  Walker({0, -4, -16}, {});  // capsule centre at (0, 0, -11): its surface at -6
  struct Case {
    const char* name;
    float radius;
    int32_t mask;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"small sphere", 5, -1, {}},
      {"reaches the near ring", 8.5f, -1, {"near box", "trigger", "other layer", "walker"}},
      {"default layer only", 8.5f, 1, {"near box", "trigger", "walker"}},
      {"layer 6 only", 8.5f, 1 << 6, {"other layer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> names;
    std::array<Component*, 32> buffer{};
    const int count = world.OverlapSphere({0, 0, 0}, c.radius, c.mask, buffer);
    for (int i = 0; i < count; ++i) names.push_back(buffer[static_cast<size_t>(i)]->name());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
  }
  std::array<Component*, 2> small{};
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 100, -1, small), 2) << "never more than the buffer holds";
}

TEST_F(Physics, RaysHitTheNearestColliderAndListEveryOneAlongTheWay) {
  Box("trigger", {0, 0, 10}, {4, 4, 2}, true);
  Box("front", {0, 0, 20}, {4, 4, 2});
  Box("back", {0, 0, 30}, {4, 4, 2});
  Box("aside", {10, 0, 20}, {4, 4, 2});
  RaycastHit hit;
  ASSERT_TRUE(world.RaycastNearest({0, 0, 0}, {0, 0, 1}, 100, ~0u, hit));
  EXPECT_EQ(hit.collider->name(), "trigger");
  EXPECT_TRUE(hit.isTrigger);
  EXPECT_NEAR(hit.distance, 9, 1e-4f);

  // The query the shared helpers read: every collider along the ray, triggers marked.
  std::array<RaycastHit, 32> hits{};
  const int count = world.RaycastAll({0, 0, 0}, {0, 0, 5}, 100, -1, hits);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(hits[static_cast<size_t>(i)].collider->name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"back", "front", "trigger"}));
  ASSERT_TRUE(world.RaycastNearest({0, 1, 15}, {0, 0, 1}, 100, ~0u, hit));
  EXPECT_EQ(hit.collider->name(), "front");
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  EXPECT_NEAR(hit.point.z, 19, 1e-4f);
  EXPECT_FALSE(world.RaycastNearest({0, 1, 15}, {0, 0, 1}, 3.5f, ~0u, hit)) << "beyond the maximum distance";
  EXPECT_FALSE(world.RaycastNearest({0, 1, 15}, {0, 0, -1}, 3, ~0u, hit)) << "behind the origin";
  EXPECT_FALSE(world.RaycastNearest({0, 0, 0}, {0, 0, 1}, 100, 1u << 7, hit)) << "off the mask";
  EXPECT_FALSE(world.RaycastNearest({0, 0, 0}, {0, 0, 0}, 100, ~0u, hit)) << "no direction";
  // A sphere of radius 3 swept along x at z = 20 meets the front box at x = -2 - 3.
  const int swept = world.SphereCastAll({-20, 0, 20}, 3, {1, 0, 0}, 100, -1, hits);
  float nearest = 1e9f;
  std::string nearestName;
  for (int i = 0; i < swept; ++i)
    if (hits[static_cast<size_t>(i)].distance < nearest) {
      nearest = hits[static_cast<size_t>(i)].distance;
      nearestName = hits[static_cast<size_t>(i)].collider->name();
    }
  EXPECT_EQ(nearestName, "front");
  EXPECT_NEAR(nearest, 15, 1e-4f);

  // A capsule from the side and from above.
  Walker({40, 0, 0}, {});  // centre (40, 4, 5), radius 5, segment y 2.5 to 5.5
  ASSERT_TRUE(world.RaycastNearest({0, 4, 5}, {1, 0, 0}, 100, ~0u, hit));
  EXPECT_EQ(hit.collider->name(), "walker");
  EXPECT_NEAR(hit.distance, 35, 1e-3f);
  ASSERT_TRUE(world.RaycastNearest({40, 50, 5}, {0, -1, 0}, 100, ~0u, hit));
  EXPECT_NEAR(hit.distance, 50 - 10.5f, 1e-3f);
}

// A tap on a collider under the main camera reaches it through the event system, after the
// canvases; a canvas button over it keeps the tap.
TEST_F(Physics, ATapOnAColliderReachesItThroughTheEventSystem) {
  EventSystem& events = Events();
  (void)events;
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 0, 100});  // looking down -z at the origin
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(300);  // 1 world unit per pixel on the 800x600 screen
  cameraObject.AddComponent<PhysicsRaycaster>()->SetWorld(&world);
  BoxCollider& prop = Box("prop", {0, 0, 0}, {40, 40, 40});
  auto* clicks = prop.gameObject()->AddComponent<ClickLog>();
  BoxCollider& hidden = Box("hidden", {100, 0, 0}, {40, 40, 40}, false, 9);
  auto* hiddenClicks = hidden.gameObject()->AddComponent<ClickLog>();
  camera->SetCullingMask(~(1u << 9));
  Frame();

  const auto tap = [&](Vector2 at) {
    for (auto kind : {UiInputEvent::Kind::PointerMove, UiInputEvent::Kind::PointerDown, UiInputEvent::Kind::PointerUp}) {
      UiInputEvent e;
      e.kind = kind;
      e.position = at;
      queue.Push(e);
    }
    Frame();
  };
  tap({400, 300});  // the screen centre: the prop
  EXPECT_EQ(clicks->downs, 1);
  EXPECT_EQ(clicks->clicks, 1);
  tap({500, 300});  // the hidden layer is not drawn, so not tapped
  EXPECT_EQ(hiddenClicks->downs, 0);
  tap({700, 300});  // empty ground
  EXPECT_EQ(clicks->downs, 1);

  Canvas& canvas = MakeCanvas("Canvas");
  auto& button = BoxWith<Image>(canvas, "button", {380, 280}, {40, 40});
  auto* buttonClicks = button.gameObject()->AddComponent<ClickLog>();
  Frame();
  tap({400, 300});
  EXPECT_EQ(buttonClicks->clicks, 1);
  EXPECT_EQ(clicks->clicks, 1) << "the canvas is asked first";
}

// Solid contacts: each side hears the other once on entering, every step while they touch
// (resting against it too), and once on parting, with the contact between the facing surfaces.
TEST_F(Physics, SolidPairsReportEnterStayAndExitWithTheirContactPoint) {
  enum class Other { Wall, Post, StandingBody, WalkingBody };
  struct Case {
    const char* name;
    Other other;
    bool otherHasBody;
    float contactX;  // where the walker (its capsule's centre at x) meets it; NaN: midway
  };
  const float midway = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      // The wall's face at x = 20; the walker's capsule segment spans y 4.5 to 7.5, the box
      // -5 to 15, so they meet at the box's centre height.
      {"capsule into a box", Other::Wall, false, 20},
      // Another capsule of radius 5 at x = 30: they touch at x = 25, at the shared heights' middle.
      {"capsule into a capsule without a body", Other::Post, false, 25},
      {"capsule into a kinematic body", Other::StandingBody, true, 25},
      {"two walking bodies", Other::WalkingBody, true, midway},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GameObject* other = nullptr;
    Rigidbody* otherBody = nullptr;
    if (c.other == Other::Wall) {
      other = Box("other", {25, 5, 0}, {10, 20, 200}).gameObject();
    } else {
      otherBody = &Walker({c.other == Other::WalkingBody ? 40.0f : 30.0f, 2, 0}, {});
      other = otherBody->gameObject();
      other->SetName("other");
      otherBody->isKinematic = c.other == Other::StandingBody;
      if (c.other == Other::Post) {
        Object::DestroyImmediate(otherBody);
        otherBody = nullptr;
      }
    }
    auto* otherLog = other->AddComponent<CollisionLog>(log);
    Rigidbody& walker = Walker({0, 2, 0}, {});
    auto* walkerLog = walker.gameObject()->AddComponent<CollisionLog>(log);
    const auto walk = [&](float speed, int steps) {
      for (int i = 0; i < steps; ++i) {
        walker.velocity = {speed, 0, 0};
        if (c.other == Other::WalkingBody) otherBody->velocity = {-speed, 0, 0};
        Steps(1);
      }
    };
    for (int i = 0; i < 60 && log.empty(); ++i) walk(30, 1);
    EXPECT_EQ(Count("walker enter other"), 1u);
    EXPECT_EQ(Count("other enter walker"), 1u);
    EXPECT_EQ(log.size(), 2u) << "a pair two bodies both find is one contact";

    ASSERT_EQ(walkerLog->last.contacts.size(), 1u);
    ASSERT_EQ(otherLog->last.contacts.size(), 1u);
    const ContactPoint& heard = walkerLog->last.contacts[0];
    const float expectedX = std::isnan(c.contactX)
                                ? (walker.transform()->position().x + other->transform()->position().x) / 2
                                : c.contactX;
    EXPECT_NEAR(heard.point.x, expectedX, 0.02f);
    EXPECT_NEAR(heard.point.y, c.other == Other::Wall ? 5 : 6, 1e-3f);
    EXPECT_NEAR(heard.point.z, 5, 1e-3f);
    EXPECT_NEAR(heard.normal.x, -1, 1e-4f) << "from the other side towards the walker";
    EXPECT_NEAR(std::fabs(heard.separation), 0, PhysicsWorld::kContactOffset);
    EXPECT_NEAR(otherLog->last.contacts[0].normal.x, 1, 1e-4f);
    EXPECT_NEAR(otherLog->last.contacts[0].point.x, heard.point.x, 1e-4f) << "both sides hear one point";
    EXPECT_EQ(walkerLog->last.rigidbody != nullptr, c.otherHasBody);
    EXPECT_EQ(otherLog->last.rigidbody, &walker);

    log.clear();
    walk(30, 5);  // pushing on
    walk(0, 3);   // resting against it
    EXPECT_EQ(Count("walker stay other"), 8u);
    EXPECT_EQ(Count("other stay walker"), 8u);
    EXPECT_EQ(log.size(), 16u);

    log.clear();
    walk(-30, 5);
    EXPECT_EQ(Count("walker exit other"), 1u);
    EXPECT_EQ(Count("other exit walker"), 1u);
    EXPECT_EQ(log.size(), 2u) << "nothing after the exit";
    EXPECT_TRUE(walkerLog->last.contacts.empty());
    Object::DestroyImmediate(other);
    Object::DestroyImmediate(walker.gameObject());
  }
}

TEST_F(Physics, CollisionsSkipTriggersIgnoredLayersAndPairsTheWorldDoesNotMove) {
  struct Case {
    const char* name;
    bool wallIsTrigger = false;
    bool ignoreLayers = false;
    bool kinematicWalker = false;
    bool walkerPassesThrough = false;  // detectCollisions off
  };
  const std::vector<Case> cases = {
      {"a trigger in the way", true},
      {"layers kept apart by the matrix", false, true},
      {"a kinematic walker held against the wall", false, false, true},
      {"a walker that detects no collisions", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    world.IgnoreLayerCollision(3, 5, c.ignoreLayers);
    BoxCollider& wall = Box("wall", {25, 5, 0}, {10, 20, 200}, c.wallIsTrigger, 5);
    wall.gameObject()->AddComponent<CollisionLog>(log);
    Rigidbody& walker = Walker({15, 2, 0}, {}, 3);  // already touching the wall's face
    walker.isKinematic = c.kinematicWalker;
    walker.detectCollisions = !c.walkerPassesThrough;
    walker.gameObject()->AddComponent<CollisionLog>(log);
    for (int i = 0; i < 5; ++i) {
      walker.velocity = {30, 0, 0};
      Steps(1);
    }
    EXPECT_EQ(log, std::vector<std::string>{});
    Object::DestroyImmediate(wall.gameObject());
    Object::DestroyImmediate(walker.gameObject());
  }
  // Two boxes without bodies touch, but nothing moves them into each other.
  Box("left", {0, 0, 0}, {10, 10, 10}).gameObject()->AddComponent<CollisionLog>(log);
  Box("right", {10, 0, 0}, {10, 10, 10}).gameObject()->AddComponent<CollisionLog>(log);
  Steps(2);
  EXPECT_EQ(log, std::vector<std::string>{});
  world.IgnoreLayerCollision(3, 5, false);
}

TEST_F(Physics, ASideSwitchedOffOrDestroyedEndsTheCollisionForTheOneStillThere) {
  BoxCollider& wall = Box("wall", {25, 5, 0}, {10, 20, 200});
  Rigidbody& walker = Walker({15, 2, 0}, {});
  auto* walkerLog = walker.gameObject()->AddComponent<CollisionLog>(log);
  Steps(1);
  ASSERT_EQ(log, (std::vector<std::string>{"walker enter wall"}));
  log.clear();
  wall.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker exit wall"}));
  ASSERT_NE(walkerLog->last.collider, nullptr);
  EXPECT_FALSE(walkerLog->last.collider->enabled()) << "the handler can tell it was switched off";
  log.clear();
  wall.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker enter wall"})) << "it comes back as a new contact";
  log.clear();
  Object::DestroyImmediate(wall.gameObject());
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker exit none"}));
  EXPECT_EQ(walkerLog->last.rigidbody, nullptr);
  log.clear();
  Steps(2);
  EXPECT_TRUE(log.empty());
}

// What a collider keeps of its object (its body and its handlers) follows the object's
// components as they come, go, and are switched on and off in the middle of a game.
TEST_F(Physics, WhatAColliderKeepsOfItsObjectFollowsItsComponents) {
  BoxCollider& pad = Box("pad", {0, 5, 5}, {30, 20, 30}, true);
  Rigidbody& body = Walker({0, 2, 0}, {});
  GameObject& walker = *body.gameObject();
  Steps(1);
  EXPECT_TRUE(log.empty()) << "nobody listens yet";

  // A handler added once the contact is under way hears it from the next step.
  auto* padLog = pad.gameObject()->AddComponent<TriggerLog>(log);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pad stay walker"}));
  log.clear();

  // A handler switched off hears nothing; switched on again it hears the contact go on.
  padLog->SetEnabled(false);
  walker.AddComponent<TriggerLog>(log);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker stay pad"}));
  log.clear();
  padLog->SetEnabled(true);

  // The body switched off: neither side has one, so the contact ends for both; back on, it
  // starts again.
  body.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pad exit walker", "walker exit pad"}));
  log.clear();
  body.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pad enter walker", "walker enter pad"}));
  log.clear();

  // The body removed, then a new one added.
  Object::DestroyImmediate(&body);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pad exit walker", "walker exit pad"}));
  log.clear();
  Steps(1);
  EXPECT_TRUE(log.empty());
  walker.AddComponent<Rigidbody>()->useGravity = false;
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"pad enter walker", "walker enter pad"}));
  log.clear();

  // A handler removed hears nothing more, and nothing breaks.
  Object::DestroyImmediate(padLog);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker stay pad"}));
}

TEST_F(Physics, AColliderAddedMidGameOrMovedAwayByItsParentIsSeenAtTheNextStep) {
  Rigidbody& body = Walker({0, 2, 0}, {});
  body.gameObject()->AddComponent<TriggerLog>(log);
  Steps(3);
  // A pad put down where the walker stands, on an object already in the town.
  GameObject& holder = GameObject::Create("holder");
  GameObject& padObject = GameObject::Create("pad", *holder.transform());
  padObject.transform()->SetLocalPosition({0, 5, 5});
  auto* pad = padObject.AddComponent<BoxCollider>();
  pad->size = {30, 20, 30};
  pad->isTrigger = true;
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker enter pad"}));
  log.clear();
  // Its parent moved far away (the pad has no body: only its bounds say where it is now).
  GameObject& far = GameObject::Create("far");
  far.transform()->SetPosition({5000, 0, 0});
  padObject.transform()->SetParent(far.transform(), false);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker exit pad"}));
  log.clear();
  // And back under a parent at the walker.
  padObject.transform()->SetParent(holder.transform(), false);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker enter pad"}));
}

TEST_F(Physics, AnObjectDestroyedInsideItsOwnTriggerCallbackEndsQuietly) {
  struct Case {
    const char* name;
    bool destroyObject;  // else only the second handler on the object
    std::vector<std::string> firstStep;
  };
  const std::vector<Case> cases = {
      // The pad goes inside its own enter: its second handler and the walker hear nothing of it.
      {"the object", true, {"pad enter walker"}},
      // The pad's first handler removes its second one: the second hears nothing; the walker does.
      {"another handler", false, {"pad enter walker", "walker enter pad"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    BoxCollider& pad = Box("pad", {0, 5, 5}, {30, 20, 30}, true);
    GameObject* padObject = pad.gameObject();
    TriggerLog* second = nullptr;
    padObject->AddComponent<DestroyingTriggerLog>(log, [&, padObject] {
      if (c.destroyObject)
        Object::DestroyImmediate(padObject);
      else
        Object::DestroyImmediate(second);
    });
    second = padObject->AddComponent<TriggerLog>(log);
    Rigidbody& body = Walker({0, 2, 0}, {});
    body.gameObject()->AddComponent<TriggerLog>(log);
    Steps(1);
    EXPECT_EQ(log, c.firstStep);
    log.clear();
    Steps(2);
    if (c.destroyObject)
      EXPECT_TRUE(log.empty()) << "a pad destroyed with its handlers sends no exit";
    else
      EXPECT_EQ(log, (std::vector<std::string>{"pad stay walker", "walker stay pad", "pad stay walker", "walker stay pad"}));
    if (!c.destroyObject) Object::DestroyImmediate(padObject);
    Object::DestroyImmediate(body.gameObject());
    Steps(1);
  }
}

// Contacts of one step are heard in the order of the collider list, whatever the colliders'
// places along the broad phase's axis; a town of far walls and pads adds no pair to test.
TEST_F(Physics, TheBroadPhaseKeepsTheOrderAndLeavesOutPairsThatCannotMeet) {
  std::vector<GameObject*> made;
  for (const float x : {10.0f, -10.0f, 0.0f}) {
    BoxCollider& pad = Box("pad" + std::to_string(static_cast<int>(x)), {x, 5, 5}, {30, 20, 30}, true);
    made.push_back(pad.gameObject());
  }
  for (int i = 0; i < 200; ++i) {
    // Far walls and pads side by side: still colliders are never paired with each other.
    made.push_back(Box("farWall", {1000.0f + 3 * i, 5, 0}, {10, 20, 10}).gameObject());
    made.push_back(Box("farPad", {1000.0f + 3 * i, 5, 0}, {10, 20, 10}, true).gameObject());
  }
  Rigidbody& body = Walker({0, 2, 0}, {});
  body.gameObject()->AddComponent<TriggerLog>(log);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"walker enter pad10", "walker enter pad-10", "walker enter pad0"}));
  const PhysicsWorld::StepCounts& counts = world.LastStepCounts();
  EXPECT_EQ(counts.colliders, 404u);
  EXPECT_LE(counts.pairsTested, 8u) << "the walker against the three pads, and the trigger test's pairs";
  EXPECT_EQ(counts.allPairs, 404u * 403u / 2);
  for (GameObject* g : made) Object::DestroyImmediate(g);
  Object::DestroyImmediate(body.gameObject());
}

TEST_F(Physics, DebugRaysLastTheirDurationInStepsAndKeepOnlyTheNewest) {
  DebugRays::Clear();
  DebugRays::Draw({0, 0, 0}, {1, 0, 0});  // until the next step
  DebugRays::Draw({0, 0, 0}, {0, 1, 0}, {1, 0, 0, 1}, 0.05f);
  DebugRays::Draw({0, 0, 0}, {0, 0, 1}, Color::White(), std::numeric_limits<float>::quiet_NaN());
  ASSERT_EQ(DebugRays::Current().size(), 3u);
  Steps(1);
  ASSERT_EQ(DebugRays::Current().size(), 1u) << "the untimed rays and the one of no usable duration go";
  EXPECT_EQ(DebugRays::Current()[0].direction.y, 1);
  EXPECT_EQ(DebugRays::Current()[0].color.g, 0);
  Steps(2);  // 0.06 s on: its time ran out in this step, and it is shown until the next
  EXPECT_EQ(DebugRays::Current().size(), 1u);
  Steps(1);
  EXPECT_TRUE(DebugRays::Current().empty());

  for (size_t i = 0; i < DebugRays::kMaxRays + 10; ++i) DebugRays::Draw({static_cast<float>(i), 0, 0}, {1, 0, 0});
  ASSERT_EQ(DebugRays::Current().size(), DebugRays::kMaxRays);
  EXPECT_EQ(DebugRays::Current().front().start.x, 10) << "the oldest make way";
  DebugRays::Clear();
}

}  // namespace
