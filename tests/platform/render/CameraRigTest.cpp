/*
 * Drives a CameraBrain by hand and checks which virtual camera it makes live and what position,
 * rotation and field of view it gives the real Camera. ManualUpdate is the only source of time
 * here, so tests often pass 0 first to let the brain notice a change and begin a blend, then pass
 * the seconds to blend. Changes to activity, priority, animator state or targets are therefore
 * checked after the next update. The fixture records each activation as text, which lets a test
 * compare the whole sequence at its end.
 */
#include "platform/render/CameraRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Camera;
using platform::CameraBlendDefinition;
using platform::CameraBrain;
using platform::GameObject;
using platform::Quaternion;
using platform::StateDrivenCamera;
using platform::Vector3;
using platform::VirtualCamera;
using Style = CameraBlendDefinition::Style;

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// One main camera with a brain, set to a linear blend of one second, so the seconds passed to
// ManualUpdate equal the fraction of the blend covered.
struct CameraRigFixture : ::testing::Test {
  CameraRigFixture() {
    brain->defaultBlend = {Style::Linear, 1, {}};
    sub = brain->onCameraActivated.Subscribe([this](VirtualCamera* now, VirtualCamera* was) {
      activations.push_back(Name(now) + " from " + Name(was));
    });
  }
  // The hook is static and outlives the fixture. Left set, it would keep a lambda whose captured
  // references point into a finished test.
  ~CameraRigFixture() override { CameraBrain::OnBlendOverride() = nullptr; }

  static std::string Name(const VirtualCamera* c) { return c ? c->gameObject()->name() : "none"; }
  // A virtual camera at a point, switched off until a test turns it on.
  VirtualCamera& Cam(const std::string& name, Vector3 at, int priority, float fov = 60) {
    GameObject& o = GameObject::Create(name);
    o.transform()->SetPosition(at);
    auto* c = o.AddComponent<VirtualCamera>();
    c->SetPriority(priority);
    c->lens.fieldOfView = fov;
    // Between equal priorities the camera switched on last wins, so cameras start switched off and
    // each test sets that order itself.
    o.SetActive(false);
    return *c;
  }
  Vector3 View() const { return camera->transform()->position(); }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  GameObject& main = GameObject::Create("Main Camera");
  Camera* camera = main.AddComponent<Camera>();
  CameraBrain* brain = main.AddComponent<CameraBrain>();
  std::vector<std::string> activations;
  // Declared last and so destroyed first, before the activations list its callback writes to and
  // before the engine scope.
  platform::Subscription sub;
};

TEST_F(CameraRigFixture, TheHighestPriorityCameraThatIsOnIsLiveAndTheViewBlendsToIt) {
  VirtualCamera& a = Cam("A", {0, 0, 0}, 10, 40);
  VirtualCamera& b = Cam("B", {10, 0, 0}, 10, 80);
  b.transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));
  VirtualCamera& c = Cam("C", {0, 10, 0}, 20);

  a.gameObject()->SetActive(true);
  brain->ManualUpdate(0.1f);
  EXPECT_EQ(brain->activeVirtualCamera(), &a);
  EXPECT_FALSE(brain->isBlending()) << "the first camera is a cut";
  ExpectNear(View(), {0, 0, 0}, "on A");
  EXPECT_EQ(camera->fieldOfView(), 40);

  b.gameObject()->SetActive(true);
  struct Step {
    float dt;
    Vector3 view;
    float fov;
    float yawDegrees;
  };
  // Equal priorities: B, switched on later, takes over; the default blend is linear over 1 s.
  const Step toB[] = {{0, {0, 0, 0}, 40, 0}, {0.25f, {2.5f, 0, 0}, 50, 22.5f}, {0.25f, {5, 0, 0}, 60, 45}, {0.5f, {10, 0, 0}, 80, 90}};
  for (const Step& s : toB) {
    // The step of 0 starts the blend without moving the view. After 0.25 s a quarter is covered: x
    // 2.5, field of view 40 + 0.25 * 40 = 50, yaw 22.5.
    brain->ManualUpdate(s.dt);
    ExpectNear(View(), s.view, "to B");
    EXPECT_NEAR(camera->fieldOfView(), s.fov, 1e-3f);
    // A turn by yaw about the up axis takes right to (cos, 0, -sin), hence the negated z in the
    // angle.
    const Vector3 right = camera->transform()->rotation() * Vector3::Right();
    EXPECT_NEAR(std::atan2(-right.z, right.x) * 180 / 3.14159265f, s.yawDegrees, 1e-2f) << "the rotation turns along the arc";
  }
  EXPECT_FALSE(brain->isBlending());

  // No update runs between the two calls, so the brain never sees A switched off; what counts is
  // that A's activation is now the latest.
  a.gameObject()->SetActive(false);
  a.gameObject()->SetActive(true);
  brain->ManualUpdate(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &a) << "switched on again, A is now the later one";
  a.SetPriority(5);
  brain->ManualUpdate(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &b) << "a priority change counts at the next update";

  // The hook cuts to C, and blends anything else by its default.
  std::vector<std::string> asked;
  // The brain passes in the blend it would use and takes the returned one instead. The recorded
  // pairs show that it asks once for each change of camera, not on each update.
  CameraBrain::OnBlendOverride() = [&](const VirtualCamera* from, const VirtualCamera* to, const CameraBlendDefinition& d,
                                       const CameraBrain& owner) {
    EXPECT_EQ(&owner, brain);
    asked.push_back(Name(from) + ">" + Name(to));
    return to == &c ? CameraBlendDefinition{Style::Cut, 0, {}} : d;
  };
  c.gameObject()->SetActive(true);
  brain->ManualUpdate(0.1f);
  ExpectNear(View(), {0, 10, 0}, "cut to C");
  c.gameObject()->SetActive(false);
  // Starts the blend from C at (0, 10, 0) to B at (10, 0, 0); the next half second reaches the
  // midpoint (5, 5, 0).
  brain->ManualUpdate(0);
  brain->ManualUpdate(0.5f);
  ExpectNear(View(), {5, 5, 0}, "half way back to B");
  c.gameObject()->SetActive(true);
  brain->ManualUpdate(0);
  ExpectNear(View(), {0, 10, 0}, "a cut in mid-blend");
  EXPECT_EQ(asked, (std::vector<std::string>{"B>C", "C>B", "B>C"}));
  // Cuts, blends and interrupted blends alike add one entry per change, with the camera that was
  // live before as the second name.
  EXPECT_EQ(activations, (std::vector<std::string>{"A from none", "B from A", "A from B", "B from A", "C from B", "B from C", "C from B"}));
}

TEST_F(CameraRigFixture, ABlendInterruptedStartsFromTheViewAndAGoneCameraIsLeftFromWhereItWas) {
  VirtualCamera& a = Cam("A", {0, 0, 0}, 10);
  VirtualCamera& b = Cam("B", {10, 0, 0}, 20);
  VirtualCamera& c = Cam("C", {10, 10, 0}, 30);
  a.gameObject()->SetActive(true);
  brain->ManualUpdate(0);
  b.gameObject()->SetActive(true);
  brain->ManualUpdate(0);
  brain->ManualUpdate(0.5f);
  ExpectNear(View(), {5, 0, 0}, "half way to B");
  c.gameObject()->SetActive(true);
  brain->ManualUpdate(0);
  ExpectNear(View(), {5, 0, 0}, "the new blend starts where the view is");
  brain->ManualUpdate(0.5f);
  // Midpoint of (5, 0, 0) and (10, 10, 0). The start is a fixed pose: if the interrupted blend to
  // B had gone on running beneath, its end at (10, 0, 0) would put the view at (10, 5, 0).
  ExpectNear(View(), {7.5f, 5, 0}, "half way from there to C");
  brain->ManualUpdate(0.5f);

  c.gameObject()->SetActive(false);
  brain->ManualUpdate(0);
  // C is destroyed while the blend away from it is under way, so the brain has to work from a
  // stored pose and not from the object. Half way from (10, 10, 0) to B is (10, 5, 0).
  platform::Object::DestroyImmediate(c.gameObject());
  brain->ManualUpdate(0.5f);
  ExpectNear(View(), {10, 5, 0}, "from C's last pose");
  brain->defaultBlend = {Style::EaseInOut, 1, {}};
  // 0.0625 is 4 * 0.25^3, the cubic ease; a smoothstep would give 0.15625 here.
  EXPECT_NEAR(brain->defaultBlend.Weight(0.25f), 0.0625f, 1e-6f);
  // The curve rises to 2 and is at 1.5 for time 0.75, so the weight has to be cut back to 1.
  CameraBlendDefinition custom{Style::Custom, 1, platform::AnimationCurve::Linear(0, 0, 1, 2)};
  EXPECT_EQ(custom.Weight(0.75f), 1) << "a custom curve's weight stays within 0..1";
  EXPECT_EQ((CameraBlendDefinition{Style::Linear, 0, {}}).IsCut(), true) << "no time is a cut";
}

TEST_F(CameraRigFixture, AStateDrivenCameraShowsTheChildOfTheAnimatorsState) {
  GameObject& rig = GameObject::Create("Rig");
  auto* animator = rig.AddComponent<platform::Animator>();
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->states = {{"Roam"}, {"Trial"}};
  animator->SetRuntimeAnimatorController(controller);
  auto* parent = rig.AddComponent<StateDrivenCamera>();
  parent->animatedTarget = animator;
  VirtualCamera& roam = Cam("Roam", {0, 0, 0}, 10);
  VirtualCamera& trial = Cam("Trial", {0, 0, 10}, 100);
  // This mapping makes the two cameras children of the rig; they are separate objects, not placed
  // under it in the transform hierarchy. From here on their own priorities, 10 and 100, no longer
  // compete in the brain.
  parent->SetStateCamera("Roam", roam);
  parent->SetStateCamera("Trial", trial);
  roam.gameObject()->SetActive(true);
  trial.gameObject()->SetActive(true);

  brain->ManualUpdate(0);
  EXPECT_EQ(brain->activeVirtualCamera(), parent) << "a child is never live by itself, whatever its priority";
  EXPECT_EQ(parent->LiveChild(), &roam);
  ExpectNear(View(), {0, 0, 0}, "roaming");

  animator->Play("Trial");
  // The update of 0 picks up the new animator state and starts the blend between children; half a
  // second later the view is half way to z 10.
  brain->ManualUpdate(0);
  brain->ManualUpdate(0.5f);
  EXPECT_EQ(parent->LiveChild(), &trial);
  ExpectNear(View(), {0, 0, 5}, "blending to the trial child");
  brain->ManualUpdate(0.5f);
  ExpectNear(View(), {0, 0, 10}, "on the trial child");
  EXPECT_EQ(activations, (std::vector<std::string>{"Rig from none"})) << "a change of child is no new activation";
}

TEST_F(CameraRigFixture, FollowAndLookAtTargetsMoveTheCameraInTheUpdate) {
  VirtualCamera& cam = Cam("Follower", {0, 0, 0}, 10);
  GameObject& hero = GameObject::Create("Hero");
  GameObject& focus = GameObject::Create("Focus");
  cam.follow = hero.transform();
  cam.followOffset = {0, 5, -10};
  cam.lookAt = focus.transform();
  cam.gameObject()->SetActive(true);
  // The targets move after the camera is switched on and before the update, so the pose must be
  // computed in the update itself: (3, 0, 0) plus the offset gives (3, 5, -10).
  hero.transform()->SetPosition({3, 0, 0});
  focus.transform()->SetPosition({3, 5, 10});
  brain->ManualUpdate(0.1f);
  ExpectNear(View(), {3, 5, -10}, "at the offset from its target");
  // The camera looks along its local -z, so rotating that axis gives the view direction. The focus
  // has the same x and y as the camera, which leaves pure +z.
  ExpectNear(camera->transform()->rotation() * Vector3{0, 0, -1}, {0, 0, 1}, "looking at the focus down its -z");

  platform::Object::DestroyImmediate(&hero);
  // Places the focus right above the camera. The view direction is then parallel to up, the case
  // where a look rotation has no sideways axis to derive from up.
  focus.transform()->SetPosition({3, 15, -10});
  brain->ManualUpdate(0.1f);
  ExpectNear(View(), {3, 5, -10}, "a gone target leaves the camera where it was");
  ExpectNear(camera->transform()->rotation() * Vector3{0, 0, -1}, {0, 1, 0}, "looking straight up");
}

}  // namespace
