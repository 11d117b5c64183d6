/*
 * Checks the matrix maths and the camera projections built on it, mostly by comparing two
 * independent routes to the same point. The matrix tests compare products, inverses and
 * projections with quaternion arithmetic or known planes, and one test compares a transform's
 * matrices with its own point conversion. The camera tests run on a scripted 800 by 600 screen
 * with the eye at (1, 2, 10), so expected pixels can be worked out by hand. Cameras look down -z,
 * which is why points in front of them have a smaller z than the eye.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform;

void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// Compares the 16 stored elements one by one, so a failure gives the flat index into m.
void ExpectNear(const Matrix4x4& got, const Matrix4x4& want, float eps = 1e-4f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], eps) << "element " << i;
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
  const Quaternion q = Quaternion::Euler(10, 70, -30);
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 3, 4});
  for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-2, 5, 0.5f}}) {
    ExpectNear(m.MultiplyPoint3x4(p), q * Vector3::Scale({2, 3, 4}, p) + Vector3{1, 2, 3});
    // The plain multiply divides by w and the 3x4 one does not; for a matrix without projection w
    // is 1, so they must agree.
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    // A direction is scaled and rotated but not moved, so the translation is left out.
    ExpectNear(m.MultiplyVector(p), q * Vector3::Scale({2, 3, 4}, p));
  }
  // The rightmost factor acts first, so this product scales, then rotates, then translates.
  ExpectNear(Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(q) * Matrix4x4::Scale({2, 3, 4}), m);
}

TEST(Matrix4x4, InverseUndoesAndASingularMatrixHasNone) {
  const Matrix4x4 cases[] = {
      Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 1}),
      Matrix4x4::Perspective(60, 1.5f, 0.3f, 100),
      Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
      Matrix4x4::LookAt({3, 4, 5}, {0, 0, 0}, Vector3::Up()),
  };
  for (const Matrix4x4& m : cases) {
    // Both orders are tried, and the perspective case makes the inverse handle a bottom row other
    // than 0, 0, 0, 1.
    ExpectNear(m * m.Inverse(), Matrix4x4::Identity());
    ExpectNear(m.Inverse() * m, Matrix4x4::Identity());
  }
  // A scale of 0 on y flattens space and cannot be undone. The zero matrix is the agreed answer,
  // so callers can test for it and get no infinities.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, ProjectionsMapTheirNearAndFarPlanesToTheDepthRange) {
  const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 10);
  // Depth runs from -1 at the near plane to 1 at the far plane, and the planes lie at negative z:
  // near 1 is z -1, far 10 is z -10.
  EXPECT_NEAR(persp.MultiplyPoint({0, 0, -1}).z, -1, 1e-4f);
  EXPECT_NEAR(persp.MultiplyPoint({0, 0, -10}).z, 1, 1e-4f);
  // 90 degrees: at distance 1 the top edge is at y 1 and the right edge at x 2 (aspect 2).
  ExpectNear(persp.MultiplyPoint({2, 1, -1}), {1, 1, -1});
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
  ExpectNear(ortho.MultiplyPoint({4, 3, -1}), {1, 1, -1});
  ExpectNear(ortho.MultiplyPoint({-4, -3, -11}), {-1, -1, 1});
}

TEST(Matrix4x4, LookAtPutsTheTargetStraightAheadEvenAlongUp) {
  struct Case {
    // In the third case the eye is right above the target, so the view direction is parallel to up
    // and their cross product is zero. The checks below fix only direction and distance, leaving
    // the roll open.
    Vector3 eye, target, up;
  } cases[] = {{{0, 0, 10}, {0, 0, 0}, {0, 1, 0}}, {{5, 2, -3}, {1, 1, 1}, {0, 1, 0}}, {{0, 10, 0}, {0, 0, 0}, {0, 1, 0}}};
  for (const Case& c : cases) {
    const Matrix4x4 view = Matrix4x4::LookAt(c.eye, c.target, c.up);
    ExpectNear(view.MultiplyPoint3x4(c.target), {0, 0, -Vector3::Distance(c.eye, c.target)});
    ExpectNear(view.MultiplyPoint3x4(c.eye), {0, 0, 0});
  }
}

TEST(TransformMatrix, TheWorldMatrixAgreesWithTransformPointAndItsInverse) {
  testsupport::EngineScope env;
  GameObject& parent = GameObject::Create("Parent");
  parent.transform()->SetLocalPosition({1, 2, 3});
  parent.transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent.transform()->SetLocalScale({2, 2, 2});
  // The uneven scale sits on the child while the parent's is uniform, so the chain has no shear
  // and the combined rotation stays well defined.
  GameObject& child = GameObject::Create("Child", *parent.transform());
  child.transform()->SetLocalPosition({0, 1, -1});
  child.transform()->SetLocalRotation(Quaternion::Euler(45, 0, 0));
  child.transform()->SetLocalScale({1, 3, 1});
  const Transform& t = *child.transform();
  for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}}) {
    ExpectNear(t.localToWorldMatrix().MultiplyPoint3x4(p), t.TransformPoint(p));
    // Feeds the transformed point back through the inverse matrix, so p itself is the expected
    // result.
    ExpectNear(t.worldToLocalMatrix().MultiplyPoint3x4(t.TransformPoint(p)), p);
  }
  ExpectNear(t.forward(), t.rotation() * Vector3::Forward());
}

// Holds an unrotated camera at (1, 2, 10) and a fixed screen size that the pixel sums in the tests
// depend on.
class CameraProjection : public ::testing::Test {
 protected:
  CameraProjection() {
    screen.SetScreen(800, 600);
    eye.transform()->SetPosition({1, 2, 10});
    camera = eye.AddComponent<Camera>();
  }
  testsupport::EngineScope env;
  input::ScriptedInputSource screen;
  // Declared after the source it refers to, so it is destroyed first and the current input never
  // refers to a dead source.
  input::CurrentInputScope inputScope{screen};
  GameObject& eye = GameObject::Create("Eye");
  Camera* camera = nullptr;
};

TEST_F(CameraProjection, BothProjectionsRoundTripPointsAndRaysUnderAnyRotation) {
  for (const bool orthographic : {true, false}) {
    for (const Quaternion rotation : {Quaternion::Identity(), Quaternion::Euler(30, -40, 10)}) {
      SCOPED_TRACE(std::string(orthographic ? "orthographic" : "perspective") +
                   (rotation == Quaternion::Identity() ? ", level" : ", turned"));
      camera->SetOrthographic(orthographic);
      camera->SetFieldOfView(50);
      eye.transform()->SetRotation(rotation);
      for (const Vector3 world : {Vector3{1, 2, 0}, Vector3{-2, 4, 3}, Vector3{3, -1, -5}}) {
        // The z of the result is the depth along the view; without it the pixel alone could not be
        // turned back into one world point.
        const Vector3 screenPoint = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screenPoint), world);
        // The ray through the point's pixel passes through the point.
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y});
        // The direction has length 1, so the dot product is the distance along the ray. It is
        // measured from the ray's own origin, because orthographic rays do not all start at one
        // point.
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world, 2e-3f);
        EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-4f);
      }
      // The view's centre lies straight ahead of the camera, at the depth asked for.
      ExpectNear(camera->ScreenToWorldPoint({400, 300, 7}), eye.transform()->position() + camera->viewForward() * 7);
    }
  }
}

TEST_F(CameraProjection, TheOrthographicViewKeepsItsWorldUnitsPerPixel) {
  camera->SetOrthographicSize(3);  // 6 units over 600 pixels
  ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {400, 300, 10});
  // The point is 1 right of and 2 above the axis; at 100 pixels per unit that is 400 + 100 and 300
  // + 200. The depth, 10 - 4 = 6, does not affect the pixel.
  ExpectNear(camera->WorldToScreenPoint({2, 4, 4}), {500, 500, 6});
  EXPECT_FLOAT_EQ(camera->WorldUnitsPerPixel(), 0.01f);
}

TEST_F(CameraProjection, APerspectiveViewShrinksWithDistance) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  // At distance d the view is 2d tall (and 4/3 as wide): a unit off the axis at d = 1 is the
  // top edge, at d = 2 half way there.
  ExpectNear(camera->WorldToScreenPoint({1, 3, 9}), {400, 600, 1});
  // At distance 2 the half height is 2 units, so one unit up is half of 300 pixels: 300 + 150 =
  // 450.
  ExpectNear(camera->WorldToScreenPoint({1, 3, 8}), {400, 450, 2});
  // At distance 2 the view is 4 tall and 16/3 wide, so 8/3 to the side is exactly the right edge.
  ExpectNear(camera->WorldToScreenPoint({1 + 8.0f / 3, 2, 8}), {800, 300, 2});
  // A point on the eye's plane has no pixel; it goes to the centre rather than to infinity.
  ExpectNear(camera->WorldToScreenPoint({5, 5, 10}), {400, 300, 0});
}

TEST_F(CameraProjection, AViewportAndATargetTextureSetThePixelRect) {
  camera->SetViewportRect({0.5f, 0, 0.5f, 0.5f});
  EXPECT_EQ(camera->pixelRect(), (UiRect{400, 0, 400, 300}));
  camera->SetTargetTexture(std::make_shared<UiTexture>(UiTexture::RenderTarget(128, 64)));
  // The same fractions now apply to the 128 by 64 target and no longer to the screen.
  EXPECT_EQ(camera->pixelRect(), (UiRect{64, 0, 64, 32}));
  testsupport::PlatformLogCapture logs;
  // A texture that is not a render target is refused with a log line, and the earlier target is
  // dropped too: the camera ends with none.
  camera->SetTargetTexture(std::make_shared<UiTexture>(UiTexture::InMemory(4, 4, UiTexture::Format::RGBA8)));
  EXPECT_EQ(camera->targetTexture(), nullptr);
  EXPECT_TRUE(testsupport::HasLine(logs, "must be a render-target texture"));
}

TEST_F(CameraProjection, TheOverlayStackTakesEachCameraOnceAndDropsTheDead) {
  GameObject& a = GameObject::Create("OverlayA");
  GameObject& b = GameObject::Create("OverlayB");
  Camera* oa = a.AddComponent<Camera>();
  Camera* ob = b.AddComponent<Camera>();
  EXPECT_TRUE(camera->AddToStack(oa));
  // A duplicate, the camera itself and null are each refused with false and leave the stack as it
  // was; the order of the others is the order of adding.
  EXPECT_FALSE(camera->AddToStack(oa));
  EXPECT_FALSE(camera->AddToStack(camera));
  EXPECT_FALSE(camera->AddToStack(nullptr));
  EXPECT_TRUE(camera->AddToStack(ob));
  EXPECT_EQ(camera->cameraStack(), (std::vector<Camera*>{oa, ob}));
  EXPECT_TRUE(camera->StackContains(ob));
  EXPECT_TRUE(camera->RemoveFromStack(oa));
  EXPECT_FALSE(camera->RemoveFromStack(oa));
  // Destroying the object takes its camera with it. The stack held only that camera by now, so it
  // must read as empty without a call to RemoveFromStack.
  Object::DestroyImmediate(b);
  EXPECT_TRUE(camera->cameraStack().empty());
}

}  // namespace
