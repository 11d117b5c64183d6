// The two characters' collision beds in a physics world of their own: the debugger logs the
// paths of both objects and whether the other collider is on, the rigidbody bed drives its body
// only at a velocity longer than 1 and names the body it runs into, and both show each contact
// normal as a white ray from the contact point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tools/devscenes/DebugRayLines.h"
#include "client/tools/devscenes/MotionTestBeds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebugRays.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::GameObject;
using platform::Vector3;

struct CharacterBeds : testing::Test {
  CharacterBeds() {
    world.Attach(scope.engine);
    platform::DebugRays::Clear();
  }
  ~CharacterBeds() override { platform::DebugRays::Clear(); }

  // A capsule of radius 5 with a body, its height frozen, at `at` under `parent`.
  static platform::Rigidbody& Character(GameObject& object, Vector3 at) {
    object.transform()->SetPosition(at);
    auto* body = object.AddComponent<platform::Rigidbody>();
    body->useGravity = false;
    body->constraints = platform::FreezePositionY | platform::FreezeRotation;
    object.AddComponent<platform::CapsuleCollider>()->radius = 5;
    return *body;
  }
  // A wall whose face is at x = 20.
  static platform::BoxCollider& Wall(GameObject& object) {
    object.transform()->SetPosition({25, 0, 0});
    auto* box = object.AddComponent<platform::BoxCollider>();
    box->size = {10, 20, 200};
    return *box;
  }
  // Log lines that contain `part`.
  std::vector<std::string> Lines(const std::string& part) const {
    std::vector<std::string> found;
    for (const auto& line : logs.lines)
      if (line.text.find(part) != std::string::npos) found.push_back(line.text);
    return found;
  }

  testsupport::EngineScope scope;
  testsupport::PlatformLogCapture logs;
  platform::PhysicsWorld world;
};

TEST_F(CharacterBeds, TheDebuggerLogsBothPathsAndTheOtherCollidersSwitchOnceWhenTouchingStarts) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", *root.transform());
  GameObject& leaf = GameObject::Create("Leaf", *child.transform());
  platform::Rigidbody& body = Character(leaf, {15, 0, 0});  // already against the wall
  leaf.AddComponent<CharacterCollisionDebugger>();
  GameObject& yard = GameObject::Create("Yard");
  Wall(GameObject::Create("Wall", *yard.transform()));
  for (int i = 0; i < 10; ++i) {
    body.velocity = {20, 0, 0};
    scope.engine.Step();
  }
  EXPECT_EQ(Lines("Collision detected"),
            std::vector<std::string>{"Collision detected between /Root/Child/Leaf and /Yard/Wall enabled? True"})
      << "once, on starting to touch";

  // What it makes of collisions the world hands it: the other collider switched off, or none.
  auto* debugger = leaf.GetComponent<CharacterCollisionDebugger>();
  platform::BoxCollider& off = Wall(GameObject::Create("Off"));
  off.SetEnabled(false);
  const struct {
    platform::Collider* other;
    const char* expected;
  } cases[] = {
      {&off, "Collision detected between /Root/Child/Leaf and /Off enabled? False"},
      {nullptr, "Collision detected between /Root/Child/Leaf and  enabled? "},
  };
  for (const auto& c : cases) {
    logs.lines.clear();
    platform::Collision collision;
    collision.collider = c.other;
    debugger->OnCollisionEnter(collision);
    EXPECT_EQ(Lines("Collision detected"), std::vector<std::string>{c.expected});
  }
}

TEST_F(CharacterBeds, BothBedsDrawEachContactNormalAsAWhiteRayFromTheContactPoint) {
  platform::Collision collision;
  collision.contacts = {{{20, 0, 0}, {-1, 0, 0}, 0}, {{20, 3, 0}, {0, 0, 1}, 0}};
  GameObject& object = GameObject::Create("Bed");
  auto* debugger = object.AddComponent<CharacterCollisionDebugger>();
  auto* rigidbodyBed = object.AddComponent<CharacterRigidbodyTest>();
  for (platform::ICollisionHandler* bed : {static_cast<platform::ICollisionHandler*>(debugger),
                                           static_cast<platform::ICollisionHandler*>(rigidbodyBed)}) {
    platform::DebugRays::Clear();
    bed->OnCollisionEnter(collision);
    const auto& rays = platform::DebugRays::Current();
    ASSERT_EQ(rays.size(), 2u);
    for (size_t i = 0; i < rays.size(); ++i) {
      EXPECT_EQ(rays[i].start, collision.contacts[i].point);
      EXPECT_EQ(rays[i].direction, collision.contacts[i].normal);
      EXPECT_EQ(rays[i].color, platform::Color::White());
    }
  }
}

TEST_F(CharacterBeds, TheRigidbodyBedDrivesOnlyAtSpeedsAboveOneAndNamesTheBodyItRunsInto) {
  const struct {
    Vector3 constant;
    bool drives;
  } cases[] = {{{0, 0, 0}, false}, {{1, 0, 0}, false}, {{0.8f, 0, 0.8f}, true}, {{-30, 0, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.constant.x);
    GameObject& object = GameObject::Create("Walker");
    platform::Rigidbody& body = Character(object, {-100, 0, 0});
    body.velocity = {0, 0, 3};
    object.AddComponent<CharacterRigidbodyTest>()->constantVelocity = c.constant;
    scope.engine.RunFor(0.1);
    EXPECT_EQ(body.velocity == c.constant, c.drives);
    GameObject::DestroyImmediate(&object);
  }

  GameObject& standing = GameObject::Create("Standing");
  Character(standing, {30, 0, 0}).isKinematic = true;
  GameObject& walker = GameObject::Create("Walker");
  Character(walker, {0, 0, 0});
  walker.AddComponent<CharacterRigidbodyTest>()->constantVelocity = {30, 0, 0};
  scope.engine.RunFor(1);
  EXPECT_EQ(Lines("CharacterRigidbodyTest:"), std::vector<std::string>{"CharacterRigidbodyTest: Walker ran into Standing"});
  // Far along z, a wall without a body.
  logs.lines.clear();
  Wall(GameObject::Create("Wall")).transform()->SetPosition({25, 0, 300});
  walker.transform()->SetPosition({0, 0, 300});
  scope.engine.RunFor(1);
  EXPECT_EQ(Lines("CharacterRigidbodyTest:"), std::vector<std::string>{"CharacterRigidbodyTest: Walker ran into none"});
}

// The kept rays are drawn: a bar per ray from its start to its end, grouped by colour, and none
// once the physics has let them go.
TEST_F(CharacterBeds, TheKeptRaysAreDrawnAsBarsOfTheirColourUntilThePhysicsDropsThem) {
  platform::DebugRays::Clear();
  GameObject& lines = GameObject::Create("DebugRays");
  auto* drawer = lines.AddComponent<DebugRayLines>();
  platform::DebugRays::Draw({20, 0, 0}, {-2, 0, 0}, platform::Color::White());
  platform::DebugRays::Draw({20, 3, 0}, {0, 1, 0}, platform::Color::White());
  platform::DebugRays::Draw({0, 0, 0}, {0, 0, 4}, {0, 1, 0, 1}, 1);
  drawer->LateUpdate();
  EXPECT_EQ(drawer->drawnRays(), 3u);
  const auto* renderer = lines.GetComponent<platform::render::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->mesh(), nullptr);
  EXPECT_EQ(renderer->mesh()->subMeshCount(), 2) << "the white rays and the green one";
  ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
  const platform::Bounds bounds = renderer->mesh()->bounds();
  EXPECT_NEAR(bounds.max().y, 4, 0.1f) << "the second ray reaches from y 3 to 4";
  EXPECT_NEAR(bounds.max().z, 4, 0.1f) << "the green one four units along z";
  // The next step lets the untimed rays go; the timed one stays its second.
  platform::DebugRays::Age(0.02f);
  platform::DebugRays::Age(0.02f);
  drawer->LateUpdate();
  EXPECT_EQ(drawer->drawnRays(), 1u);
  platform::DebugRays::Age(2);
  platform::DebugRays::Age(0.02f);
  drawer->LateUpdate();
  EXPECT_EQ(drawer->drawnRays(), 0u);
  EXPECT_EQ(renderer->mesh(), nullptr);
}

}  // namespace
