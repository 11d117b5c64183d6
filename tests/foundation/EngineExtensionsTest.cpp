/*
 * Checks small helpers over engine objects: showing and hiding canvas groups, switching objects on
 * or off only when needed, setting animator flags and hiding an object at start. Tests that need
 * live objects run inside an engine scope with the platform log captured. Results are read back
 * from the objects themselves, from counted activation callbacks or from recorded calls, so that a
 * needless change shows up as well as a missing one.
 */
#include "foundation/extensions/EngineExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::CanvasGroup;
using platform::GameObject;

struct EngineExtensions : ::testing::Test {
  // Declared before the engine scope, so it is built first and destroyed last and also captures
  // what the engine logs while starting and stopping.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
};

struct GroupState {
  float alpha;
  bool blocksRaycasts;
  bool interactable;
  friend bool operator==(const GroupState&, const GroupState&) = default;
};

// Reads the three properties into one value, so that a single comparison covers them all and a
// failure cannot hide behind another.
GroupState StateOf(const CanvasGroup& g) { return {g.alpha(), g.blocksRaycasts(), g.interactable()}; }
void SetState(CanvasGroup& g, GroupState s) {
  g.SetAlpha(s.alpha);
  g.SetBlocksRaycasts(s.blocksRaycasts);
  g.SetInteractable(s.interactable);
}

TEST_F(EngineExtensions, CanvasGroupShowAndHide) {
  auto* group = GameObject::Create("Panel").AddComponent<CanvasGroup>();
  struct Case {
    const char* name;
    // A plain function pointer: the helpers fit directly, and the lambdas convert because they
    // capture nothing.
    void (*apply)(CanvasGroup&);
    GroupState expected;
  } cases[] = {
      {"EnableRenderingAndInteraction", &CanvasGroupExtensions::EnableRenderingAndInteraction, {1, true, true}},
      {"EnableRenderingButBlockInteraction", &CanvasGroupExtensions::EnableRenderingButBlockInteraction,
       {1, false, false}},
      {"DisableRenderingAndInteraction", &CanvasGroupExtensions::DisableRenderingAndInteraction, {0, false, false}},
      {"show", [](CanvasGroup& g) { CanvasGroupExtensions::SetIsRenderingAndInteractable(g, true); }, {1, true, true}},
      {"hide", [](CanvasGroup& g) { CanvasGroupExtensions::SetIsRenderingAndInteractable(g, false); }, {0, false, false}},
  };
  for (const Case& c : cases) {
    // The two starts hold opposite flags and an alpha that is neither 0 nor 1. Whatever a case
    // expects, each property has to be written in at least one of them, so a forgotten one is
    // noticed.
    for (GroupState start : {GroupState{0.5f, true, false}, GroupState{0.3f, false, true}}) {
      SetState(*group, start);
      c.apply(*group);
      EXPECT_EQ(StateOf(*group), c.expected) << c.name;
    }
  }
}

TEST_F(EngineExtensions, ToggleDecidesByThePointerHitFlagAlone) {
  GameObject& go = GameObject::Create("Panel");
  auto* group = go.AddComponent<CanvasGroup>();
  auto* helper = go.AddComponent<CanvasGroupHelper>();
  helper->canvasGroup = group;

  SetState(*group, {1, false, false});  // shown, but letting hits through: counts as hidden
  helper->Toggle();
  EXPECT_EQ(StateOf(*group), (GroupState{1, true, true}));
  helper->Toggle();
  EXPECT_EQ(StateOf(*group), (GroupState{0, false, false}));
  // Alpha is 0, so nothing is visible, yet the blocked hits make Toggle take the hiding path.
  // Judged by alpha it would have ended as {1, true, true}.
  SetState(*group, {0, true, false});  // hits blocked: counts as shown
  helper->Toggle();
  EXPECT_EQ(StateOf(*group), (GroupState{0, false, false}));
  // No warning so far, so the single line counted below must come from the toggle without a group.
  EXPECT_TRUE(logs.lines.empty());

  // A helper whose group is gone warns and changes nothing.
  platform::Object::DestroyImmediate(group);
  helper->Toggle();
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_EQ(logs.lines[0].level, platform::LogLevel::Warning);
}

// Counts the object's activation callbacks.
class ActivationCounter final : public platform::Component {
 public:
  int enables = 0, disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

TEST_F(EngineExtensions, SetActiveIfNotChangesOnlyAnObjectInTheOtherState) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& go = GameObject::Create("Child", *parent.transform());
  auto* counter = go.AddComponent<ActivationCounter>();
  // Adding a component to an active object enables it at once, so the counts below start from 1
  // and not 0.
  ASSERT_EQ(counter->enables, 1);

  SceneObjectExtensions::SetActiveIfNot(go);
  // The object was already active, so no callback may run; a needless switch off and on would show
  // in these counts.
  EXPECT_EQ(counter->enables, 1);
  EXPECT_EQ(counter->disables, 0);

  SceneObjectExtensions::SetInactiveIfNot(go);
  EXPECT_FALSE(go.activeSelf());
  EXPECT_EQ(counter->disables, 1);
  SceneObjectExtensions::SetInactiveIfNot(go);
  // The second call finds the object already off, and the count stays at 1.
  EXPECT_EQ(counter->disables, 1);

  SceneObjectExtensions::SetActiveIfNot(go);
  EXPECT_TRUE(go.activeSelf());
  EXPECT_EQ(counter->enables, 2);

  // Only the object's own flag counts: under a switched-off parent it is still "active".
  parent.SetActive(false);
  // Switching the parent off disables the child's components too, although the child's own flag
  // stays on.
  EXPECT_EQ(counter->disables, 2);
  SceneObjectExtensions::SetActiveIfNot(go);
  EXPECT_TRUE(go.activeSelf());
  EXPECT_FALSE(go.activeInHierarchy());
  EXPECT_EQ(counter->enables, 2);
}

// Stands in for an animator without sharing a base class with one: the helpers only need a SetBool
// that takes a name and a value. Calls are kept in order, so repeated or swapped ones can be told
// apart.
struct RecordingAnimator {
  std::map<std::string, bool, std::less<>> bools;
  std::vector<std::string> calls;
  void SetBool(std::string_view name, bool value) {
    bools[std::string(name)] = value;
    calls.push_back(std::string(name) + (value ? "=on" : "=off"));
  }
};

// Uses plain TEST because the recording animator needs no running engine.
TEST(AnimatorExtensionsTest, SetsTheNamedBool) {
  RecordingAnimator animator;
  AnimatorExtensions::SetBoolOn(animator, "IsWalking");
  AnimatorExtensions::SetBoolOff(animator, "IsDead");
  AnimatorExtensions::SetBoolOff(animator, "IsWalking");
  EXPECT_EQ(animator.calls, (std::vector<std::string>{"IsWalking=on", "IsDead=off", "IsWalking=off"}));
}

TEST_F(EngineExtensions, HideInReleaseBuildsSwitchesItsObjectOffWhenItStarts) {
  GameObject& go = GameObject::Create("DebugPanel");
  go.AddComponent<HideInReleaseBuilds>();
  EXPECT_TRUE(go.activeSelf()) << "start never runs inside the creating call";
  // The first step runs the pending start, and only then does the component switch its object off.
  env.engine.Step();
  EXPECT_FALSE(go.activeSelf());
}

}  // namespace
