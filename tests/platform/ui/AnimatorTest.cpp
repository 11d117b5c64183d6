/*
 * Binds small controllers to an Animator and checks how parameters, conditions and triggers move
 * it from state to state. Values go in through the setters, an engine step or scene frame lets the
 * transitions act on them, and the current state name is read back. The shared fixture also
 * records state entries and captured log lines, so tests can count both. The last test lets a
 * Button set the triggers, through a controller with one any-state transition per look state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "tests/platform/ui/WidgetScene.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Animator;
using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::AnimatorTransition;
using platform::GameObject;
using Type = platform::AnimatorControllerParameterType;

// A badge: Hidden -> Shown on "Show", Shown -> Hidden on "Hide", and State 2 from any state
// goes to Alert; Alert returns to Shown when State drops below 2 and IsPaused is off.
std::shared_ptr<AnimatorController> BadgeController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Badge";
  c->parameters = {{"Show", Type::Trigger, 0},
                   {"Hide", Type::Trigger, 0},
                   {"State", Type::Int, 0},
                   {"IsPaused", Type::Bool, 0},
                   {"Speed", Type::Float, 1.5f}};
  c->states = {{"Hidden"}, {"Shown"}, {"Alert"}};
  // Rows name states by their index in the list above: 0 is Hidden, 1 Shown, 2 Alert. Reordering
  // the states without these rows would retarget the transitions.
  c->transitions = {
      {0, 1, {{AnimatorConditionMode::If, "Show", 0}}, false},
      {1, 0, {{AnimatorConditionMode::If, "Hide", 0}}, false},
      {AnimatorTransition::AnyState, 2, {{AnimatorConditionMode::Equals, "State", 2}}, false},
      {2, 1, {{AnimatorConditionMode::Less, "State", 2}, {AnimatorConditionMode::IfNot, "IsPaused", 0}}, false},
  };
  return c;
}

// Members initialise in declaration order: the object before its animator, and the entered list
// before the callback that appends to it. The subscription exists before a controller is bound, so
// even the first state entry is recorded.
struct AnimatorFixture : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  GameObject& go = GameObject::Create("Badge");
  Animator* animator = go.AddComponent<Animator>();
  std::vector<std::string> entered;
  platform::Subscription sub = animator->onStateEnter.Subscribe([this](const std::string& s) { entered.push_back(s); });
};

TEST_F(AnimatorFixture, ParametersNeedABoundControllerThatDeclaresThem) {
  EXPECT_FALSE(animator->HasController());
  animator->SetInteger("State", 3);
  animator->SetInteger("State", 4);
  // With no controller the written values are dropped, and this read gives 0 without adding a
  // second warning for the same name.
  EXPECT_EQ(animator->GetInteger("State"), 0);
  EXPECT_EQ(logs.lines.size(), 1u) << "one warning per unknown name, not one per call";

  animator->SetRuntimeAnimatorController(BadgeController());
  EXPECT_TRUE(animator->HasController());
  // Binding enters the first state at once; no engine step has run yet.
  EXPECT_EQ(entered, (std::vector<std::string>{"Hidden"}));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f) << "the controller's default";
  animator->SetInteger("State", 1);
  EXPECT_EQ(animator->GetInteger("State"), 1);
  animator->SetBool("IsPaused", true);
  EXPECT_TRUE(animator->GetBool("IsPaused"));

  // Clearing leaves just the next two mistakes to count: a setter of the wrong type and an
  // undeclared name. Neither may change IsPaused.
  logs.lines.clear();
  animator->SetInteger("IsPaused", 5);  // declared, but as a bool
  animator->SetTrigger("Shwo");
  EXPECT_TRUE(animator->GetBool("IsPaused"));
  EXPECT_EQ(logs.lines.size(), 2u);
  EXPECT_TRUE(testsupport::HasLine(logs, "no trigger parameter 'Shwo'"));
}

TEST_F(AnimatorFixture, TransitionsFollowConditionsAndConsumeTheirTriggers) {
  animator->SetRuntimeAnimatorController(BadgeController());
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Hidden");

  animator->SetTrigger("Show");
  animator->SetTrigger("Hide");  // no transition from Hidden tests it: it waits
  // A step takes one transition at most here: the first uses Show and stops in Shown although Hide
  // is already set, the second uses Hide, and the third finds nothing left.
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Shown");
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Hidden") << "the waiting trigger fires from the next state";
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Hidden") << "both triggers were consumed";

  animator->SetTrigger("Show");
  animator->ResetTrigger("Show");
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Hidden") << "a reset trigger does not fire";

  animator->SetInteger("State", 2);
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Alert");
  // State is still 2, so the any-state condition holds again. The entries so far are Hidden,
  // Shown, Hidden, Alert; re-entering Alert would make five.
  env.engine.Step();
  EXPECT_EQ(entered.back(), "Alert");
  EXPECT_EQ(entered.size(), 4u) << "an any-state transition does not re-enter its own target";

  animator->SetInteger("State", 0);
  animator->SetBool("IsPaused", true);
  // State 0 meets the Less condition, but IfNot fails while IsPaused is on, so Alert stays.
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Alert") << "every condition must hold";
  animator->SetBool("IsPaused", false);
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Shown");
}

TEST_F(AnimatorFixture, ReEnablingRestartsFromTheDefaultsAndAllTriggersReset) {
  animator->SetRuntimeAnimatorController(BadgeController());
  animator->SetInteger("State", 2);
  env.engine.Step();
  ASSERT_EQ(animator->currentStateName(), "Alert");

  // Both reads follow without a step, so the reset happens during the toggle itself. Had State
  // kept its 2, the step further down would lead back to Alert.
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  EXPECT_EQ(animator->GetInteger("State"), 0);

  animator->SetTrigger("Show");
  animator->SetTrigger("Hide");
  animator->ResetAllTriggers();
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  // Play switches state at once, with no step. An unknown name returns false and leaves the
  // current state alone.
  EXPECT_TRUE(animator->Play("Shown"));
  EXPECT_FALSE(animator->Play("Nowhere"));
  EXPECT_EQ(animator->currentStateName(), "Shown");
}

using AnimatorLookStates = testsupport::WidgetScene;

TEST_F(AnimatorLookStates, ASelectableDrivesItsLookStatesThroughTriggers) {
  auto& rect = Child("Play", root(), 100, 100, 80, 40);
  rect.gameObject()->AddComponent<platform::Image>();
  auto* animator = rect.gameObject()->AddComponent<Animator>();
  auto c = std::make_shared<AnimatorController>();
  for (const char* state : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
    c->parameters.push_back({state, Type::Trigger, 0});
    c->states.push_back({state});
    // The state is pushed first, so size minus one is its own index: after Pressed the list holds
    // three, giving target 2.
    c->transitions.push_back({AnimatorTransition::AnyState, static_cast<int>(c->states.size()) - 1,
                              {{AnimatorConditionMode::If, state, 0}}, false});
  }
  // The controller is bound before the button exists, so triggers the button sets find declared
  // parameters; a miss would log a line and fail the last check.
  animator->SetRuntimeAnimatorController(c);
  auto* button = rect.gameObject()->AddComponent<platform::Button>();
  button->SetTransition(platform::Selectable::Transition::Animation);
  Frame();

  queue.PointerMove({120, 120});
  // Two frames give the button time to set its trigger and the animator time to act on it, even if
  // the animator updates first within a frame.
  Frame();
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Highlighted");
  queue.PointerDown({120, 120});
  Frame();
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Pressed");
  button->SetInteractable(false);
  Frame();
  Frame();
  EXPECT_EQ(animator->currentStateName(), "Disabled");
  EXPECT_TRUE(logs.lines.empty()) << "every trigger the button uses is declared";
}

}  // namespace
