/*
 * Drives an Animator through whole engine steps and checks its transitions, state hooks, clip
 * events, animated values and what survives being disabled. Each test builds an AnimatorController
 * in code and hands it to the animator, which enters the first state at once; later changes happen
 * when the engine steps. Clips are sampled at the state's play time, which is frame time scaled by
 * speed. Results are read from the objects the clip changes or from a log of calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::ActiveKey;
using platform::AnimationClip;
using platform::AnimationCurve;
using platform::AnimationEvent;
using platform::Animator;
using platform::AnimatorConditionMode;
using platform::AnimatorController;
using platform::AnimatorState;
using platform::AnimatorStateInfo;
using platform::AnimatorTransition;
using platform::ClipTrack;
using platform::ClipTrackKind;
using platform::GameObject;
using Type = platform::AnimatorControllerParameterType;

// Members are initialised from top to bottom, and this order is needed: the object is created
// inside a running engine scope, and the animator is added to that object.
struct AnimatorClipFixture : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  GameObject& go = GameObject::Create("Prop");
  Animator* animator = go.AddComponent<Animator>();
};

// Every condition mode on either side of its threshold, and on a parameter of the wrong type.
TEST_F(AnimatorClipFixture, ConditionModesDecideTheTransitionAsATable) {
  struct Case {
    AnimatorConditionMode mode;
    Type type;
    float value, threshold;
    bool taken;
  };
  // Greater and Less are strict, so 0.5 against 0.5 is not taken. In the last two rows the value
  // would satisfy the comparison, but the mode does not fit the parameter's type, so the condition
  // fails.
  const Case cases[] = {
      {AnimatorConditionMode::If, Type::Bool, 1, 0, true},         {AnimatorConditionMode::If, Type::Bool, 0, 0, false},
      {AnimatorConditionMode::IfNot, Type::Bool, 0, 0, true},      {AnimatorConditionMode::IfNot, Type::Bool, 1, 0, false},
      {AnimatorConditionMode::If, Type::Trigger, 1, 0, true},      {AnimatorConditionMode::If, Type::Trigger, 0, 0, false},
      {AnimatorConditionMode::Greater, Type::Float, 0.6f, 0.5f, true},
      {AnimatorConditionMode::Greater, Type::Float, 0.5f, 0.5f, false},
      {AnimatorConditionMode::Less, Type::Int, 1, 2, true},        {AnimatorConditionMode::Less, Type::Int, 2, 2, false},
      {AnimatorConditionMode::Equals, Type::Int, 3, 3, true},      {AnimatorConditionMode::Equals, Type::Int, 4, 3, false},
      {AnimatorConditionMode::NotEqual, Type::Int, 4, 3, true},    {AnimatorConditionMode::NotEqual, Type::Int, 3, 3, false},
      {AnimatorConditionMode::Greater, Type::Bool, 1, 0, false},   {AnimatorConditionMode::If, Type::Int, 1, 0, false},
  };
  for (const Case& c : cases) {
    // A fresh controller for each row starts again in "From" with the row's value as the
    // parameter's default, so no state carries over from the row before.
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"P", c.type, c.value}};
    controller->states = {{"From"}, {"To"}};
    // States are named by their index in the list above: 0 is "From" and 1 is "To".
    controller->transitions = {{0, 1, {{c.mode, "P", c.threshold}}, false}};
    animator->SetRuntimeAnimatorController(controller);
    // Conditions are weighed during the step, so without it the animator would still be in "From"
    // for every row.
    env.engine.Step();
    EXPECT_EQ(animator->currentStateName(), c.taken ? "To" : "From")
        << "mode " << static_cast<int>(c.mode) << " type " << static_cast<int>(c.type) << " value " << c.value;
  }
}

// Writes every hook it sees into a shared log.
struct Recorder : platform::StateBehaviour {
  // Not owned. Both states share one recorder, and the state name in each line tells their calls
  // apart.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { log->push_back("enter " + s.name); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override { log->push_back("update " + s.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { log->push_back("exit " + s.name); }
};

TEST_F(AnimatorClipFixture, StateHooksRunInOrderFrameByFrame) {
  std::vector<std::string> log;
  auto recorder = std::make_shared<Recorder>(&log);
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Go", Type::Trigger, 0}};
  controller->states = {{"Idle", nullptr, 1, {recorder}}, {"Run", nullptr, 1, {recorder}}};
  controller->transitions = {{0, 1, {{AnimatorConditionMode::If, "Go", 0}}, false}};
  // Has to come before the controller is set, since setting it enters "Idle" immediately and that
  // first event would be missed.
  platform::Subscription entered = animator->onStateEnter.Subscribe([&](const std::string& s) { log.push_back("event " + s); });

  animator->SetRuntimeAnimatorController(controller);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "event Idle"}));
  log.clear();
  env.engine.Step();
  env.engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update Idle", "update Idle"}));
  log.clear();
  // Setting the trigger changes no state by itself. The next step leaves "Idle", enters "Run" and
  // raises the event, in that order, and the hook on the new state runs before the event's
  // listeners.
  animator->SetTrigger("Go");
  env.engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"exit Idle", "enter Run", "event Run"})) << "no update on the entering frame";
  log.clear();
  env.engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update Run"}));
}

// A one-second clip with an event key at each argument kind.
std::shared_ptr<AnimationClip> EventClip(bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Events";
  clip->length = 1;
  clip->loop = loop;
  clip->events = {{0, "Begin", AnimationEvent::Argument::None, 0, ""},
                  {0.25f, "Count", AnimationEvent::Argument::Int, 3, ""},
                  {0.5f, "Say", AnimationEvent::Argument::String, 0, "boom"},
                  {0.75f, "Missing", AnimationEvent::Argument::None, 0, ""}};
  return clip;
}

// The single state is called "Play", the name the tests pass to Animator::Play when they start it
// part way through.
std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip, float speed = 1) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Play", std::move(clip), speed, {}}};
  return controller;
}

TEST_F(AnimatorClipFixture, EventKeysReachTheirHandlersWithTheirArgumentsOncePerLap) {
  std::vector<std::string> calls;
  std::vector<platform::Subscription> subs;
  subs.push_back(animator->AddEventHandler("Begin", [&](const AnimationEvent&) { calls.push_back("Begin"); }));
  subs.push_back(animator->AddEventHandler("Count", [&](const AnimationEvent& e) { calls.push_back("Count " + std::to_string(e.intParameter)); }));
  subs.push_back(animator->AddEventHandler("Say", [&](const AnimationEvent& e) { calls.push_back("Say " + e.stringParameter); }));

  animator->SetRuntimeAnimatorController(OneState(EventClip(true)));
  env.engine.Step(0.125);
  EXPECT_EQ(calls, (std::vector<std::string>{"Begin"})) << "a key at the start fires on the first frame";
  env.engine.Step(0.125);
  env.engine.Step(0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "Count 3", "Say boom"})) << "keys exactly on a frame fire once";
  env.engine.Step(0.25);
  // Brings the time to exactly 1, which is both the end of one lap and the start of the next. The
  // key at 0 fires here and the total is four calls: Begin, Count, Say, Begin.
  env.engine.Step(0.25);
  EXPECT_EQ(calls.back(), "Begin") << "the next lap starts again";
  EXPECT_EQ(calls.size(), 4u);
  env.engine.Step(0.25);
  EXPECT_EQ(calls.back(), "Count 3");
  // Normalized time goes on counting across laps: the whole part is the laps done and the fraction
  // is the place in the current one.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f, 1e-5f);

  int missing = 0;
  for (const auto& l : logs.lines) missing += l.text.find("no handler for animation event 'Missing'") != std::string::npos;
  EXPECT_EQ(missing, 1) << "an unhandled key is told once, not every lap";

  calls.clear();
  // Dropping the subscriptions removes their handlers. Kept alive, the old "Say" and "Count"
  // handlers would add second entries next to the new ones.
  subs.clear();
  animator->SetRuntimeAnimatorController(OneState(EventClip(false)));
  subs.push_back(animator->AddEventHandler("Say", [&](const AnimationEvent& e) { calls.push_back("Say " + e.stringParameter); }));
  subs.push_back(animator->AddEventHandler("Count", [&](const AnimationEvent& e) { calls.push_back("Count " + std::to_string(e.intParameter)); }));
  // The start at 0.5 lies exactly on the "Say" key, which fires although the first step already
  // moves the time on to 0.625. "Count" at 0.25 lies before the start and stays silent.
  ASSERT_TRUE(animator->Play("Play", 0.5f));
  env.engine.Step(0.125);
  EXPECT_EQ(calls, (std::vector<std::string>{"Say boom"})) << "played half way: the earlier keys are skipped, the one at the start fires";
  // Two long steps run far past the end. If the clip wrapped round, "Count" and "Say" would be
  // called again and the count would rise above one.
  env.engine.Step(2);
  env.engine.Step(2);
  EXPECT_EQ(calls.size(), 1u) << "a clip that does not loop fires its keys once and holds";
}

// Reads a named float the way a material holder would.
struct Glow : platform::Component, platform::IClipTarget {
  float glow = 0;
  // Returning false tells the caller that this component has no such float, and the stored value
  // is left alone.
  bool SetClipFloat(const std::string& name, float value) override {
    if (name != "_Glow") return false;
    glow = value;
    return true;
  }
};

TEST_F(AnimatorClipFixture, TracksSetSpriteTransformColourFloatAndActiveFlagAtThePlayTime) {
  GameObject& face = GameObject::Create("Face", *go.transform());
  GameObject& hat = GameObject::Create("Hat", *face.transform());
  auto* image = face.AddComponent<platform::Image>();
  auto* glow = go.AddComponent<Glow>();

  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Blink";
  clip->length = 1;
  // Paths start at the animator's own object: an empty path is that object itself, and "Face/Hat"
  // is a child of a child. Curves without keys mark channels the clip must not touch. The last
  // track points at an object that does not exist, to show that the other tracks still work.
  clip->tracks = {
      ClipTrack::Sprites("Face", {{0, "Open"}, {0.5f, "Shut"}}),
      ClipTrack::Vector(ClipTrackKind::Position, "", AnimationCurve::Linear(0, 0, 1, 10), AnimationCurve(), AnimationCurve()),
      ClipTrack::Colour("Face", AnimationCurve(), AnimationCurve(), AnimationCurve(), AnimationCurve::Linear(0, 1, 1, 0)),
      ClipTrack::Float("", "_Glow", AnimationCurve::Linear(0, 0, 1, 2)),
      ClipTrack::Actives("Face/Hat", {{0, false}, {0.75f, true}}),
      ClipTrack::Sprites("Gone", {{0, "X"}}),
  };
  // Gives y a value that the clip does not know, so that a channel wrongly written as 0 would
  // show.
  go.transform()->SetLocalPosition({0, 5, 0});
  animator->SetRuntimeAnimatorController(OneState(clip, 2));

  struct Sample {
    double step;  // seconds run before reading
    std::string sprite;
    float x, alpha, glow;
    bool hat;
  };
  // The state plays at twice the speed: 0.125 s of frame time is a quarter of the clip.
  const Sample samples[] = {
      {0, "Open", 0, 1, 0, false},
      {0.125, "Open", 2.5f, 0.75f, 0.5f, false},
      {0.125, "Shut", 5, 0.5f, 1, false},
      {0.125, "Shut", 7.5f, 0.25f, 1.5f, true},
      {1, "Shut", 10, 0, 2, true},
  };
  for (const Sample& s : samples) {
    // The first sample takes no step, so it reads what was applied when the controller was set.
    if (s.step > 0) env.engine.Step(s.step);
    SCOPED_TRACE(s.sprite + " at x " + std::to_string(s.x));
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), s.sprite);
    EXPECT_NEAR(go.transform()->localPosition().x, s.x, 1e-4f);
    EXPECT_EQ(go.transform()->localPosition().y, 5) << "a keyless channel stays";
    EXPECT_NEAR(image->color().a, s.alpha, 1e-4f);
    EXPECT_EQ(image->color().r, 1);
    EXPECT_NEAR(glow->glow, s.glow, 1e-4f);
    EXPECT_EQ(hat.activeSelf(), s.hat);
  }
  EXPECT_TRUE(testsupport::HasLine(logs, "Animation clip 'Blink': no object at 'Gone'"));

  // Time stands still at speed 0, yet the step must still sample the clip: x moves from 10 back to
  // 10 * 0.25 = 2.5.
  animator->SetSpeed(0);
  animator->Play("Play", 0.25f);
  env.engine.Step(0.5);
  EXPECT_NEAR(go.transform()->localPosition().x, 2.5f, 1e-4f) << "speed 0 holds the frame played";
}

TEST_F(AnimatorClipFixture, KeepingStateWhileDisabledResumesWhereItWas) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Slide";
  clip->length = 1;
  clip->tracks = {ClipTrack::Vector(ClipTrackKind::Position, "", AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve(), AnimationCurve())};
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Lit", Type::Bool, 0}};
  controller->states = {{"Idle", clip, 1, {}}, {"Lit", nullptr, 1, {}}};
  controller->transitions = {{0, 1, {{AnimatorConditionMode::If, "Lit", 0}}, false}};

  // Two half-way points are tested in each mode: 0.5 s into "Idle", and later in "Lit" with its
  // parameter set. When the state is not kept, switching the object off and on returns the
  // animator to the start of "Idle".
  for (const bool keep : {true, false}) {
    animator->keepAnimatorStateOnDisable = keep;
    animator->SetRuntimeAnimatorController(controller);
    env.engine.Step(0.25);
    env.engine.Step(0.25);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, keep ? 0.5f : 0, 1e-5f) << "keep " << keep;
    animator->SetBool("Lit", true);
    env.engine.Step();
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(animator->currentStateName(), keep ? "Lit" : "Idle") << "keep " << keep;
    // The parameters share the fate of the state: kept, "Lit" is still true; not kept, it is back
    // at its default of 0.
    EXPECT_EQ(animator->GetBool("Lit"), keep);
  }
}

}  // namespace
