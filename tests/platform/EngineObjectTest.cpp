/*
 * Pins down the life cycle of objects and components: when callbacks run, when destruction takes
 * effect, and how queries, references and transforms behave. Most tests attach recorders that
 * write to one shared log, step the engine, and compare the whole log, so an extra, lost or
 * misplaced callback fails. The log is usually cleared after the setup, which leaves just the
 * callbacks of the step under test. Refused operations are checked through the captured platform
 * log instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Object;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
using Log = std::vector<std::string>;

// Writes every callback it gets as "<id>.<Callback>".
class Recorder : public Component {
 public:
  // Keeps a reference to the log, so the log must outlive the component, including the callbacks
  // of its destruction.
  Recorder(Log& log, std::string id) : log_(log), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    // The copy also keeps the running closure alive when the handler clears onUpdate. Nothing of
    // the component is touched after the call, because the handler may have destroyed it.
    if (auto f = onUpdate) f();  // a copy: the handler may replace itself
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  std::function<void()> onUpdate;

 private:
  void Note(const char* what) { log_.push_back(id_ + "." + what); }
  Log& log_;
  std::string id_;
};

// Only a per-frame update, declared private (the engine must still find it).
class Counter : public Component {
 public:
  int updates = 0;

 private:
  void Update() override { ++updates; }
};

// Has no callbacks, so it serves where a test needs just a component to find, or one to own a
// subscription.
class Plain : public Component {};

struct EngineObjects : ::testing::Test {
  // The engine goes first on the way out: its teardown still writes to both logs.
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;

  // Fixed steps stay out of the way unless a test asks for them.
  EngineObjects() { env.engine.SetFixedDeltaTime(1000); }

  bool Logged(const std::string& part) const { return testsupport::HasLine(logs, part); }
};

// Awake and OnEnable run before AddComponent returns, while Start waits for the next frame and
// comes before the first Update. With a step of 0.02, the first frame ends at about 0.0167 s and
// runs no fixed step; the second ends at about 0.0333 s and runs one.
TEST_F(EngineObjects, FreshComponentAwakesInsideAddAndStartsOnTheNextFrame) {
  env.engine.SetFixedDeltaTime(0.02);
  GameObject& go = GameObject::Create("A");
  auto* r = go.AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  EXPECT_TRUE(r->isActiveAndEnabled());
  log.clear();
  env.engine.Step();  // 1/60 s: no fixed step yet
  EXPECT_EQ(log, (Log{"a.Start", "a.Update", "a.LateUpdate"}));
  log.clear();
  env.engine.Step();  // 2/60 s passes the first 0.02 s fixed step
  EXPECT_EQ(log, (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Callbacks follow the state in the hierarchy, not the object's own flag. The child keeps its own
// flag on under an inactive parent, yet its component is not awoken until the parent is activated.
TEST_F(EngineObjects, ActivationRunsCallbacksOnlyOnARealChange) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& child = GameObject::Create("Child", *parent.transform());
  parent.SetActive(false);
  child.AddComponent<Recorder>(log, "c");
  EXPECT_TRUE(log.empty()) << "no awake on an object inactive in the hierarchy";
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  child.SetActive(true);  // still under an inactive parent
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  log.clear();
  // Already active, so this must not enable the component a second time.
  parent.SetActive(true);
  EXPECT_TRUE(log.empty());
  child.SetActive(false);
  // The child went inactive one line earlier, so switching off the parent adds no second
  // OnDisable.
  parent.SetActive(false);
  EXPECT_EQ(log, (Log{"c.OnDisable"}));
  log.clear();
  child.SetActive(true);
  EXPECT_TRUE(log.empty());
  env.engine.StepFrames(2);
  EXPECT_TRUE(log.empty()) << "no start or update while inactive";
}

// The component is disabled inside the template's builder, and the log then holds Awake without
// OnEnable or OnDisable. The callbacks are thus held back until the builder is done, unlike a
// plain AddComponent on an active object, which awakes at once.
TEST_F(EngineObjects, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
  platform::Templates::Register("Off", [&](GameObject& root) {
    root.AddComponent<Recorder>(log, "r")->SetEnabled(false);
  });
  auto* r = platform::Templates::Instantiate<Recorder>("Off");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(log, (Log{"r.Awake"}));
  env.engine.StepFrames(2);
  EXPECT_EQ(log, (Log{"r.Awake"}));
  r->SetEnabled(true);
  env.engine.Step();
  EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  log.clear();
  // Off and on again between two frames still runs both callbacks, but Start is not repeated.
  r->SetEnabled(false);
  r->SetEnabled(true);
  env.engine.Step();
  EXPECT_EQ(log, (Log{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"})) << "Start runs once";
}

// An object made in the middle of a frame is awoken and enabled on the spot, inside the caller's
// Update, but gets no Start, Update or LateUpdate until the next frame. There its Start precedes
// the Update of the older component too.
TEST_F(EngineObjects, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject& go = GameObject::Create("A");
  auto* a = go.AddComponent<Recorder>(log, "a");
  env.engine.Step();
  log.clear();
  a->onUpdate = [&] {
    // Clears the handler first so that just one B is created, although Update runs again in the
    // next step.
    a->onUpdate = nullptr;
    GameObject::Create("B").AddComponent<Recorder>(log, "b");
  };
  env.engine.Step();
  EXPECT_EQ(log, (Log{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  log.clear();
  env.engine.Step();
  EXPECT_EQ(log, (Log{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Destroy only marks the object: b still gets its Update and LateUpdate, and is disabled and
// destroyed at the end of the same step. Until then references to it read as alive; afterwards
// both the component's and the object's reference are empty.
TEST_F(EngineObjects, DeferredDestroyKeepsTheRestOfTheFrameAndRefReadsEmptyAfter) {
  auto* a = GameObject::Create("A").AddComponent<Recorder>(log, "a");
  auto* b = GameObject::Create("B").AddComponent<Recorder>(log, "b");
  // Gets Start out of the way, so the log below holds the per-frame callbacks alone.
  env.engine.StepFrames(2);
  log.clear();
  Ref<Recorder> refB(b);
  Ref<GameObject> refObject(b->gameObject());
  a->onUpdate = [&] {
    a->onUpdate = nullptr;
    Object::Destroy(b->gameObject());
    EXPECT_TRUE(refB) << "still there until the end of the frame";
  };
  env.engine.Step();
  EXPECT_EQ(log, (Log{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_FALSE(refB);
  EXPECT_EQ(refB.Get(), nullptr);
  EXPECT_TRUE(refObject == nullptr);
  log.clear();
  env.engine.Step();
  EXPECT_EQ(log, (Log{"a.Update", "a.LateUpdate"}));
}

// Unlike Destroy, this runs OnDisable and OnDestroy before it returns. Since a updates first, b
// never reaches its Update in this frame, and a gets no LateUpdate after destroying itself.
TEST_F(EngineObjects, ImmediateDestroyTakesEffectAtOnceEvenOnItself) {
  auto* a = GameObject::Create("A").AddComponent<Recorder>(log, "a");
  auto* b = GameObject::Create("B").AddComponent<Recorder>(log, "b");
  env.engine.Step();
  log.clear();
  // The references are what can be asked after the destruction; the raw pointers a and b do not
  // tell whether their objects still exist.
  Ref<Recorder> refA(a), refB(b);
  a->onUpdate = [&] {
    Object::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(refB);
    Object::DestroyImmediate(a->gameObject());  // itself, from inside its own Update
    EXPECT_FALSE(refA);
  };
  env.engine.Step();
  EXPECT_EQ(log, (Log{"a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(env.engine.scenes().GetActiveScene().rootCount(), 0);
}

// The whole subtree is disabled first, parent before child, and only then does OnDestroy run in
// the same order. So no object of the tree gets OnDestroy while another is still waiting for
// OnDisable.
TEST_F(EngineObjects, DestroyingAnObjectTakesItsChildrenAndOnlyAwokenOnesGetOnDestroy) {
  GameObject& root = GameObject::Create("Root");
  GameObject& shown = GameObject::Create("Shown", *root.transform());
  GameObject& hidden = GameObject::Create("Hidden", *root.transform());
  hidden.SetActive(false);
  root.AddComponent<Recorder>(log, "root");
  shown.AddComponent<Recorder>(log, "shown");
  // Added to an inactive object, this one never awoke. It is destroyed with the root, as its empty
  // reference shows, but gets neither OnDisable nor OnDestroy.
  hidden.AddComponent<Recorder>(log, "hidden");
  Ref<GameObject> hiddenRef(hidden);
  log.clear();
  Object::DestroyImmediate(root);
  EXPECT_EQ(log, (Log{"root.OnDisable", "shown.OnDisable", "root.OnDestroy", "shown.OnDestroy"}));
  EXPECT_FALSE(hiddenRef);
}

TEST_F(EngineObjects, DestroyingOneComponentLeavesTheObject) {
  GameObject& go = GameObject::Create("A");
  auto* r = go.AddComponent<Recorder>(log, "r");
  go.AddComponent<Plain>();
  env.engine.Step();
  log.clear();
  // Only the component is marked. It can still be found and updated until the next step ends; the
  // object and its other component stay.
  Object::Destroy(r);
  EXPECT_EQ(go.GetComponent<Recorder>(), r) << "deferred";
  env.engine.Step();
  EXPECT_EQ(log, (Log{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_NE(go.GetComponent<Plain>(), nullptr);
  EXPECT_TRUE(go.IsAlive());

  // An object cannot lose its transform: the request is logged and ignored.
  Object::DestroyImmediate(go.transform());
  EXPECT_TRUE(Logged("Destroying the transform of 'A' is not allowed"));
  EXPECT_NE(go.transform(), nullptr);
}

// Two ways to tie a handler to a component: Listen, which hands the subscription to the component,
// and a Subscription member, which ends with the component's own destruction. The event outlives
// the owner here, so a handler left behind would be counted by the second Raise.
TEST_F(EngineObjects, SubscriptionsAreUndoneByTheirOwnersDestruction) {
  platform::Event<int> event;
  int viaListen = 0, viaMember = 0;
  struct Holder : Component {
    platform::Subscription sub;
  };
  GameObject& go = GameObject::Create("Owner");
  go.AddComponent<Plain>()->Listen(event, [&](int) { ++viaListen; });
  go.AddComponent<Holder>()->sub = event.Subscribe([&](int) { ++viaMember; });
  event.Raise(1);
  EXPECT_EQ(viaListen, 1);
  EXPECT_EQ(viaMember, 1);

  Object::Destroy(go);
  // Destroy is deferred, so the handlers go away only in this step.
  env.engine.Step();
  event.Raise(2);
  EXPECT_EQ(viaListen, 1);
  EXPECT_EQ(viaMember, 1);
  EXPECT_EQ(event.HandlerCount(), 0u);
}

// No step runs between the destruction and Raise, so Listen has to be undone within
// DestroyImmediate itself. A handler held by a member subscription is not checked for this.
TEST_F(EngineObjects, ListenIsUndoneRightAfterAnImmediateDestroy) {
  platform::Event<> event;
  int calls = 0;
  GameObject& go = GameObject::Create("Owner");
  go.AddComponent<Plain>()->Listen(event, [&] { ++calls; });
  Object::DestroyImmediate(go);
  event.Raise();
  EXPECT_EQ(calls, 0);
}

TEST_F(EngineObjects, RefsCopyConvertAndCompare) {
  GameObject& go = GameObject::Create("A");
  auto* r = go.AddComponent<Recorder>(log, "r");
  Ref<Recorder> a(r);
  // A reference to a derived type converts to one of its base and follows the same object, so both
  // turn empty together when it is destroyed.
  Ref<Component> asBase = a;
  Ref<Recorder> copy = a;
  Ref<Recorder> none;
  EXPECT_TRUE(a == copy);
  EXPECT_TRUE(asBase.Get() == r);
  EXPECT_TRUE(none == nullptr);
  EXPECT_FALSE(none);
  Object::DestroyImmediate(go);
  EXPECT_FALSE(a);
  EXPECT_FALSE(asBase);
  EXPECT_FALSE(copy.IsAlive());
  Ref<Recorder> late(r);  // made from a destroyed object: empty from the start
  EXPECT_FALSE(late);
}

// Searches downwards return the first match, and searches upwards the nearest. The leaf has no
// Plain, so the search climbs to Mid before Root; of its two counters, the one added first is
// returned.
TEST_F(EngineObjects, ComponentQueriesFollowTheHierarchy) {
  GameObject& root = GameObject::Create("Root");
  GameObject& mid = GameObject::Create("Mid", *root.transform());
  GameObject& leaf = GameObject::Create("Leaf", *mid.transform());
  auto* rootPlain = root.AddComponent<Plain>();
  auto* midPlain = mid.AddComponent<Plain>();
  auto* leafCounter = leaf.AddComponent<Counter>();
  auto* leafCounter2 = leaf.AddComponent<Counter>();

  EXPECT_EQ(root.GetComponent<Counter>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Counter>(), leafCounter);
  EXPECT_EQ(leaf.GetComponentInParent<Plain>(), midPlain);
  EXPECT_EQ(leaf.GetComponents<Counter>(), (std::vector<Counter*>{leafCounter, leafCounter2}));
  EXPECT_EQ(leafCounter->GetComponent<Transform>(), leaf.transform());
  // An existing component is returned, so no third counter is added.
  EXPECT_EQ(leaf.GetOrAddComponent<Counter>(), leafCounter);

  // Switching off Mid also makes Leaf inactive in the hierarchy. The search from Root then finds
  // no counter, and the one from Leaf passes over Mid to Root, unless inactive objects are asked
  // for.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Counter>(true), leafCounter);
  EXPECT_EQ(leaf.GetComponentInParent<Plain>(), rootPlain) << "inactive objects are skipped";
  EXPECT_EQ(leaf.GetComponentInParent<Plain>(true), midPlain);
}

// The result covers persistent objects as well as those of the scene, with the persistent one
// listed first. Inactive objects appear only when asked for, and a type without instances gives
// null.
TEST_F(EngineObjects, FindObjectsOfTypeSeesPersistentAndSceneObjects) {
  GameObject& kept = GameObject::Create("Kept");
  auto* keptCounter = kept.AddComponent<Counter>();
  Object::DontDestroyOnLoad(kept);
  EXPECT_TRUE(kept.IsPersistent());
  auto* sceneCounter = GameObject::Create("Here").AddComponent<Counter>();
  GameObject& off = GameObject::Create("Off");
  auto* offCounter = off.AddComponent<Counter>();
  off.SetActive(false);

  EXPECT_EQ(Object::FindObjectsOfType<Counter>(), (std::vector<Counter*>{keptCounter, sceneCounter}));
  EXPECT_EQ(Object::FindObjectsOfType<Counter>(true), (std::vector<Counter*>{keptCounter, sceneCounter, offCounter}));
  EXPECT_EQ(Object::FindObjectOfType<Plain>(), nullptr);
}

// The thrower was created first and so updates before the counter. Two updates in two frames prove
// that a throw stops neither the rest of its frame nor the next one. The log names the callback,
// the type and the object.
TEST_F(EngineObjects, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  auto* a = GameObject::Create("Thrower").AddComponent<Recorder>(log, "a");
  auto* c = GameObject::Create("After").AddComponent<Counter>();
  a->onUpdate = [] { throw std::runtime_error("boom"); };
  env.engine.StepFrames(2);
  EXPECT_EQ(c->updates, 2);
  EXPECT_TRUE(Logged("Exception in Update of Recorder on 'Thrower': boom"));
}

// App is created between the two scene objects, so creation order alone would place it second. In
// each phase the persistent object goes first, and the scene objects keep their start order.
TEST_F(EngineObjects, PersistentObjectsUpdateFirstThenSceneObjectsInStartOrder) {
  env.engine.SetFixedDeltaTime(0.02);
  auto* first = GameObject::Create("SceneFirst").AddComponent<Recorder>(log, "scene1");
  GameObject& app = GameObject::Create("App");
  auto* appRec = app.AddComponent<Recorder>(log, "app");
  auto* second = GameObject::Create("SceneSecond").AddComponent<Recorder>(log, "scene2");
  Object::DontDestroyOnLoad(appRec);  // through its component
  (void)first;
  (void)second;
  // Takes up Start and the first 1/60 s. The second step reaches about 0.0333 s and passes the
  // fixed step at 0.02, so all three phases appear once.
  env.engine.Step();
  log.clear();
  env.engine.Step();
  EXPECT_EQ(log, (Log{"app.FixedUpdate", "scene1.FixedUpdate", "scene2.FixedUpdate", "app.Update", "scene1.Update",
                      "scene2.Update", "app.LateUpdate", "scene1.LateUpdate", "scene2.LateUpdate"}));
}

// A child is refused with a log entry rather than being moved out of its parent or taking the root
// along.
TEST_F(EngineObjects, DontDestroyOnLoadNeedsARootObject) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", *root.transform());
  Object::DontDestroyOnLoad(child);
  EXPECT_FALSE(child.IsPersistent());
  EXPECT_TRUE(Logged("DontDestroyOnLoad only works for root objects"));
}

TEST_F(EngineObjects, NamesTypesLayersAndTags) {
  GameObject& go = GameObject::Create("Named");
  auto* r = go.AddComponent<Recorder>(log, "r");
  // A component has no name of its own here; it reports that of its object.
  EXPECT_EQ(r->name(), "Named");
  EXPECT_EQ(r->GetTypeName(), "Recorder");
  EXPECT_EQ(go.GetTypeName(), "GameObject");
  // The outer namespace is dropped from the printed type. The comparison stops at the bracket, so
  // the spelling of the template's arguments is left open.
  EXPECT_EQ(platform::TypeName(typeid(std::vector<platform::Vector3>)).substr(0, 7), "vector<");
  EXPECT_EQ(go.tag(), "Untagged");
  go.SetTag("Player");
  go.SetLayer(5);
  EXPECT_TRUE(go.CompareTag("Player"));
  EXPECT_EQ(go.layer(), 5);
  EXPECT_NE(go.GetInstanceID(), r->GetInstanceID());
}

// ---- hierarchy and transforms ----

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

// The children start as A, B, C. Moving C to the front gives C, A, B, and the clamped index then
// moves A to the end: C, B, A. An index past the end returns null and is logged.
TEST_F(EngineObjects, SiblingOrderAndLookups) {
  GameObject& root = GameObject::Create("Root");
  Transform* t = root.transform();
  GameObject& a = GameObject::Create("A", *t);
  GameObject& b = GameObject::Create("B", *t);
  GameObject& c = GameObject::Create("C", *t);
  GameObject::Create("Deep", *b.transform());
  EXPECT_EQ(t->childCount(), 3);
  EXPECT_EQ(c.transform()->GetSiblingIndex(), 2);
  c.transform()->SetAsFirstSibling();
  EXPECT_EQ(t->GetChild(0), c.transform());
  EXPECT_EQ(t->GetChild(1), a.transform());
  a.transform()->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(t->GetChild(2), a.transform());
  EXPECT_EQ(t->GetChild(3), nullptr);
  EXPECT_TRUE(Logged("Child index 3 is out of range for 'Root' (3 children)."));
  // The path is resolved one child name at a time from this transform, and a missing part gives
  // null, not an error.
  EXPECT_EQ(t->Find("B/Deep")->gameObject()->name(), "Deep");
  EXPECT_EQ(t->Find("B/Missing"), nullptr);
  EXPECT_EQ(b.transform()->Find("Deep")->root(), t);

  GameObject& other = GameObject::Create("Other");
  other.transform()->SetAsFirstSibling();  // roots have an order too
  EXPECT_EQ(env.engine.scenes().GetActiveScene().GetRootGameObjects().front(), &other);
}

TEST_F(EngineObjects, ReparentingKeepsWorldOrLocalValuesAndRefusesCycles) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform()->SetLocalPosition({10, 0, 0});
  parent.transform()->SetLocalScale({2, 2, 2});
  parent.transform()->SetLocalRotation(platform::Quaternion::Euler(0, 90, 0));
  GameObject& child = GameObject::Create("Child", *parent.transform());
  child.transform()->SetLocalPosition({1, 0, 0});
  // Rotated 90 degrees about y, scaled by 2: local x maps to world -z, twice as far.
  EXPECT_TRUE(Near(child.transform()->position(), {10, 0, -2}));
  // The way back: subtracting the parent's position gives (0, 0, -2), undoing the rotation gives
  // (2, 0, 0), and dividing by the scale gives (1, 0, 0).
  EXPECT_TRUE(Near(parent.transform()->InverseTransformPoint({10, 0, -2}), {1, 0, 0}));

  GameObject& loose = GameObject::Create("Loose");
  loose.transform()->SetPosition({3, 4, 5});
  // By default the world values are kept and the local ones recomputed: the local position becomes
  // (-2.5, 2, -3.5) and the local scale 0.5, which cancels the parent's 2.
  ASSERT_TRUE(loose.transform()->SetParent(parent.transform()));
  EXPECT_TRUE(Near(loose.transform()->position(), {3, 4, 5}));
  EXPECT_TRUE(Near(loose.transform()->lossyScale(), {1, 1, 1}));
  // With false the local values are kept instead, so the world position may change.
  ASSERT_TRUE(loose.transform()->SetParent(nullptr, false));
  EXPECT_EQ(loose.transform()->parent(), nullptr);

  // The parent would become its own descendant. The call returns false, and the hierarchy stays as
  // it was.
  EXPECT_FALSE(parent.transform()->SetParent(child.transform()));
  EXPECT_TRUE(Logged("under itself or its own descendant 'Child'"));
  EXPECT_EQ(child.transform()->parent(), parent.transform());
}

TEST_F(EngineObjects, ReparentingUnderAnInactiveObjectDisables) {
  GameObject& off = GameObject::Create("Off");
  off.SetActive(false);
  GameObject& go = GameObject::Create("Go");
  go.AddComponent<Recorder>(log, "r");
  log.clear();
  // Reparenting can change the state in the hierarchy just as SetActive does, so OnDisable runs
  // inside this call.
  go.transform()->SetParent(off.transform());
  EXPECT_EQ(log, (Log{"r.OnDisable"}));
  EXPECT_FALSE(go.activeInHierarchy());
}

}  // namespace
