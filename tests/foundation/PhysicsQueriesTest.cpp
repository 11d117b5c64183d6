/*
 * Runs the physics queries against a scripted world and the debug drawing against a recorder of
 * lines. A test fills the world with hits or colliders and calls a query; the world copies them
 * into the buffer it is handed, and the test checks the chosen hit along with the mask and radius
 * that arrived. The world and the line drawer are installed as shared state, so the fixtures set
 * them on construction and clear them on destruction. The test without a fixture depends on that,
 * as it expects queries with no world installed.
 */
#include "foundation/extensions/PhysicsQueries.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/logging/DebugDraw.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Vector3;

// A physics world that answers every query with a fixed list, and notes what it was asked.
class ScriptedWorld final : public IPhysicsWorld {
 public:
  std::vector<RaycastHit> hits;
  std::vector<Component*> colliders;
  int reportedCount = -2;  // when set to -1 or more, the count returned instead of the real one
  int32_t lastMask = 0;
  float lastRadius = 0;

  int RaycastAll(Vector3, Vector3, float, int32_t layerMask, std::span<RaycastHit> results) override {
    lastMask = layerMask;
    return Fill(results);
  }
  int SphereCastAll(Vector3, float radius, Vector3, float, int32_t layerMask, std::span<RaycastHit> results) override {
    lastMask = layerMask;
    lastRadius = radius;
    return Fill(results);
  }
  int OverlapSphere(Vector3, float radius, int32_t layerMask, std::span<Component*> results) override {
    lastMask = layerMask;
    lastRadius = radius;
    size_t n = 0;
    // Copies no more than fits in the caller's buffer. Only the returned count can be scripted, so
    // it may claim more entries than were written.
    for (; n < colliders.size() && n < results.size(); ++n) results[n] = colliders[n];
    // The default of -2 fails this test and gives the real count, while -1 and anything above it
    // are returned unchanged.
    return reportedCount >= -1 ? reportedCount : static_cast<int>(n);
  }

 private:
  int Fill(std::span<RaycastHit> results) {
    size_t n = 0;
    for (; n < hits.size() && n < results.size(); ++n) results[n] = hits[n];
    return reportedCount >= -1 ? reportedCount : static_cast<int>(n);
  }
};

struct PhysicsQueries : ::testing::Test {
  PhysicsQueries() {
    PhysicsUtils::SetWorld(&world);
    a = GameObject::Create("A").transform();
    b = GameObject::Create("B").transform();
    c = GameObject::Create("C").transform();
  }
  // The body runs before the members are destroyed, so the shared pointer is cleared while the
  // world still exists.
  ~PhysicsQueries() override { PhysicsUtils::SetWorld(nullptr); }
  // The transforms stand in as colliders, since these tests only compare which pointer comes back.
  static RaycastHit Hit(Component* collider, float distance, bool trigger = false) {
    RaycastHit h;
    h.collider = collider;
    h.distance = distance;
    h.isTrigger = trigger;
    return h;
  }
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  ScriptedWorld world;
  Component *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(PhysicsQueries, RaycastPicksTheNearestSolidHit) {
  struct Case {
    const char* name;
    std::vector<RaycastHit> hits;
    Component* expected;
  } cases[] = {
      {"nothing", {}, nullptr},
      {"only triggers", {Hit(a, 1, true), Hit(b, 2, true)}, nullptr},
      {"nearest", {Hit(a, 5), Hit(b, 2), Hit(c, 3)}, b},
      {"trigger in front", {Hit(a, 1, true), Hit(b, 4)}, b},
      {"first of equals", {Hit(c, 2), Hit(a, 2), Hit(b, 3)}, c},
      {"zero distance counts for rays", {Hit(a, 0), Hit(b, 1)}, a},
  };
  for (const Case& k : cases) {
    world.hits = k.hits;
    // The hit starts out filled with c at 99, so a query that finds nothing passes only if it
    // resets the collider to null.
    RaycastHit hit = Hit(c, 99);
    EXPECT_EQ(PhysicsUtils::Raycast({0, 0, 0}, {0, 0, 1}, 10, 1 << 3, hit), k.expected != nullptr) << k.name;
    EXPECT_EQ(hit.collider, k.expected) << k.name;
    EXPECT_EQ(world.lastMask, 1 << 3);
  }
}

TEST_F(PhysicsQueries, ShortFormsUseAllLayersAndTheLastHit) {
  world.hits = {Hit(a, 3), Hit(b, 1)};
  RaycastHit hit;
  EXPECT_TRUE(PhysicsUtils::Raycast({0, 0, 0}, {1, 0, 0}, 5, hit));
  EXPECT_EQ(hit.collider, b);
  EXPECT_EQ(world.lastMask, PhysicsUtils::AllLayers);

  // The form without an output argument leaves its result in lastHit. The miss further down must
  // reset it, or a caller would read the hit of an earlier query.
  EXPECT_TRUE(PhysicsUtils::Raycast({0, 0, 0}, {1, 0, 0}, 5));
  EXPECT_EQ(PhysicsUtils::lastHit.collider, b);
  EXPECT_FLOAT_EQ(PhysicsUtils::lastHit.distance, 1);
  world.hits.clear();
  EXPECT_FALSE(PhysicsUtils::Raycast({0, 0, 0}, {1, 0, 0}, 5));
  EXPECT_EQ(PhysicsUtils::lastHit.collider, nullptr);
}

TEST_F(PhysicsQueries, SphereCastSkipsShapesOverlappingAtTheStart) {
  // a is at distance 0, where the sphere already touches it, and c is nearer than b but a trigger,
  // so b at 2.5 wins. A plain ray would have accepted the zero distance.
  world.hits = {Hit(a, 0), Hit(b, 2.5f), Hit(c, 1.5f, true)};
  RaycastHit hit;
  EXPECT_TRUE(PhysicsUtils::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10, 7, hit));
  EXPECT_EQ(hit.collider, b);
  EXPECT_FLOAT_EQ(world.lastRadius, 0.5f);
  // Negative zero compares equal to zero, so it also counts as overlapping at the start and
  // nothing is left to hit.
  world.hits = {Hit(a, 0), Hit(b, -0.0f)};
  EXPECT_FALSE(PhysicsUtils::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10, 7, hit));
  EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(PhysicsQueries, CountsFromTheWorldStayWithinTheBuffer) {
  // A world reporting more hits than fit, or a negative count, cannot make a query read
  // outside the shared buffer.
  world.hits.assign(40, Hit(a, 9));
  // Index 31 is the last slot of the 32, so finding b proves that the whole buffer is searched. c
  // is nearer but was never copied in, and the claimed 1000 has to be cut to 32 before the search.
  world.hits[31] = Hit(b, 1);
  world.hits[35] = Hit(c, 0.5f);  // beyond the 32 that fit: dropped
  world.reportedCount = 1000;
  RaycastHit hit;
  EXPECT_TRUE(PhysicsUtils::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider, b);

  // A negative count is treated as no hits, although the world did write entries to the buffer.
  world.reportedCount = -1;
  EXPECT_FALSE(PhysicsUtils::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));

  world.colliders = {a, b};
  // Only two colliders are written, but the callback receives the claimed 500 cut down to the
  // buffer size.
  world.reportedCount = 500;
  int seen = -1;
  PhysicsUtils::OverlapSphere({0, 0, 0}, 2, 1, [&](int count, const auto&) { seen = count; });
  EXPECT_EQ(seen, PhysicsUtils::BufferSize);
}

TEST_F(PhysicsQueries, OverlapSphereHandsOverTheSharedBuffer) {
  world.colliders = {a, c};
  int seen = -1;
  const void* buffer = nullptr;
  std::vector<Component*> got;
  // The callback gets the shared buffer by reference, which the address comparison below confirms.
  // Only the first count entries belong to this query, and they are copied out because the buffer
  // is reused.
  PhysicsUtils::OverlapSphere({1, 2, 3}, 4, 1 << 2, [&](int count, const auto& colliders) {
    seen = count;
    buffer = &colliders;
    got.assign(colliders.begin(), colliders.begin() + count);
  });
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(buffer, &PhysicsUtils::colliderBuffer);
  EXPECT_EQ(got, (std::vector<Component*>{a, c}));
  EXPECT_FLOAT_EQ(world.lastRadius, 4);
  EXPECT_EQ(world.lastMask, 1 << 2);
}

TEST(PhysicsStandIn, HitsNothing) {
  RaycastHit hit;
  EXPECT_FALSE(PhysicsUtils::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_FALSE(PhysicsUtils::SphereCast({0, 0, 0}, 1, {0, 0, 1}, 100, PhysicsUtils::AllLayers, hit));
  // Starting from -1 tells a callback that ran with a count of 0 from one that did not run at all.
  int seen = -1;
  PhysicsUtils::OverlapSphere({0, 0, 0}, 5, PhysicsUtils::AllLayers, [&](int count, const auto&) { seen = count; });
  EXPECT_EQ(seen, 0);
}

// ---- Debug lines

struct Line {
  Vector3 from, to;
  friend bool operator==(const Line&, const Line&) = default;
};

// Keeps lines in call order, so the tests below fix the drawing order as well as the set of lines.
// Colours are held in a parallel list.
class RecordingLines final : public IDebugLineDrawer {
 public:
  void DrawLine(Vector3 from, Vector3 to, platform::Color color) override {
    lines.push_back({from, to});
    colors.push_back(color);
  }
  std::vector<Line> lines;
  std::vector<platform::Color> colors;
};

struct DebugLines : ::testing::Test {
  DebugLines() { DebugDraw::SetLineDrawer(&drawer); }
  ~DebugLines() override { DebugDraw::SetLineDrawer(nullptr); }
  testsupport::PlatformLogCapture logs;
  RecordingLines drawer;
};

TEST_F(DebugLines, BoxIsItsOutlineAndBothDiagonals) {
  const Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{1, 1, 0}, p3{0, 1, 0};
  // The fifth corner must be ignored: a box uses the first four. The third and sixth lines
  // expected below, p0 to p2 and p3 to p1, are the diagonals.
  const std::vector<Vector3> corners{p0, p1, p2, p3, {9, 9, 9}};
  DebugDraw::DrawBox(corners, platform::Color::Black());
  EXPECT_EQ(drawer.lines, (std::vector<Line>{{p0, p1}, {p1, p2}, {p0, p2}, {p2, p3}, {p3, p0}, {p3, p1}}));
  for (const auto& c : drawer.colors) EXPECT_EQ(c, platform::Color::Black());

  drawer.lines.clear();
  // Three corners are too few for a box, so nothing is drawn and one warning is logged.
  DebugDraw::DrawBox(std::span(corners).first(3), platform::Color::Black());
  EXPECT_TRUE(drawer.lines.empty());
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_EQ(logs.lines[0].level, platform::LogLevel::Warning);
}

TEST_F(DebugLines, BoundsAreTheNearFaceTheFarFaceAndTheJoiningEdges) {
  // The corners differ in size on each axis, so swapped axes would show. The near face lies at z 0
  // and the far one at z 4, each drawn as a closed loop of four lines, followed by four edges
  // joining matching corners.
  const AxisAlignedBox box{{0, 0, 0}, {2, 3, 4}};
  DebugDraw::DrawBounds(box, nullptr, platform::Color::White());
  const Vector3 n0{0, 0, 0}, n1{2, 0, 0}, n2{2, 3, 0}, n3{0, 3, 0};
  const Vector3 f0{0, 0, 4}, f1{2, 0, 4}, f2{2, 3, 4}, f3{0, 3, 4};
  EXPECT_EQ(drawer.lines, (std::vector<Line>{{n0, n1}, {n1, n2}, {n2, n3}, {n3, n0},
                                             {f0, f1}, {f1, f2}, {f2, f3}, {f3, f0},
                                             {n0, f0}, {n1, f1}, {n2, f2}, {n3, f3}}));
}

}  // namespace
