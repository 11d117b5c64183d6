// The animator helpers: a state held across deactivation, timed sequences on the manual clock,
// the phase-driven state, slow motion's ramp, shared random frames and the lobby icon table.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/AnimatorStateController.h"
#include "client/ui/LobbyIcons.h"
#include "client/world/art/AnimatorHooks.h"
#include "client/world/art/ArtComponents.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using platform::GameObject;

// Runs the animator helpers on small animators made for the purpose and reads back parameters,
// current state, speed and log lines. Most tests set an object up, step the engine once so its
// components start, then change a state, a phase or the clock and look again. Where exact times
// matter the clock is advanced by hand and the frame is stepped with 0, so time moves only by the
// stated amount. The last tests build their controllers directly, because they need behaviours
// attached to single states.
class ArtTest : public worldtest::WorldFixture {
 protected:
  // Two states and no transitions: setting "State", "Open" or "Go" changes a parameter and nothing
  // else, so the tests can read exactly what a helper wrote.
  platform::Animator* Animated(GameObject& object) {
    return AnimatorControllerBuilder("Art")
        .Int("State")
        .Bool("Open")
        .Trigger("Go")
        .State("Idle")
        .State("Spin")
        .AddTo(object);
  }
};

TEST_F(ArtTest, AStateSetWhileInactiveIsKeptAndAppliedWhenTheObjectComesBack) {
  GameObject& object = GameObject::Create("Sign");
  platform::Animator* animator = Animated(object);
  auto* states = object.AddComponent<AnimatorStateController>();
  env.engine.Step();
  states->SetState(2);
  EXPECT_EQ(animator->GetInteger("State"), 2);

  object.SetActive(false);
  states->SetState(5);
  EXPECT_EQ(states->GetState(), 5) << "the new value at once";
  EXPECT_EQ(states->pendingState(), 5);
  env.engine.Step();
  // No step follows before the check, so the waiting value has to be written during activation
  // itself. It is cleared afterwards, which leaves a later activation nothing old to apply.
  object.SetActive(true);
  EXPECT_EQ(animator->GetInteger("State"), 5) << "applied on enable, the animator having kept its state meanwhile";
  EXPECT_FALSE(states->pendingState());

  // Made inactive, set, then started: the start applies it; a controller that starts with
  // nothing pending takes the animator's value.
  GameObject& later = GameObject::Create("Later");
  later.SetActive(false);
  platform::Animator* laterAnimator = Animated(later);
  auto* laterStates = later.AddComponent<AnimatorStateController>();
  laterStates->SetState(3);
  later.SetActive(true);
  env.engine.Step();
  EXPECT_EQ(laterAnimator->GetInteger("State"), 3);
  GameObject& reader = GameObject::Create("Reader");
  // The animator already holds 4 when the controller starts with nothing pending, so the
  // controller must adopt the 4 and not overwrite it with a default.
  Animated(reader)->SetInteger("State", 4);
  auto* readerStates = reader.AddComponent<AnimatorStateController>();
  env.engine.Step();
  EXPECT_EQ(readerStates->GetState(), 4);
}

TEST_F(ArtTest, ASequenceFiresItsItemsAtTheirTimesAndEndStopsTheRest) {
  GameObject& object = GameObject::Create("Door");
  platform::Animator* animator = Animated(object);
  auto* sequence = object.AddComponent<SequencedAnimation>();
  // Deliberately not in order of time: the item for 0.5 s stands before the one for 0, so firing
  // must go by the times and not by the list.
  sequence->Items = {{AnimationTriggerType::BoolOff, "Open", 0.5f},
                     {AnimationTriggerType::BoolOn, "Open", 0},
                     {AnimationTriggerType::Trigger, "Go", 0.5f}};
  env.engine.Step();
  sequence->Begin(*animator);
  EXPECT_TRUE(animator->GetBool("Open")) << "time 0 fires before the first frame";
  // The clock is moved by hand and the frame adds nothing: 0.4 leaves both later items waiting,
  // and another 0.1 makes them due in the same frame.
  env.clock().Advance(0.4);
  env.engine.Step(0);
  EXPECT_TRUE(animator->GetBool("Open"));
  env.clock().Advance(0.1);
  env.engine.Step(0);
  EXPECT_FALSE(animator->GetBool("Open")) << "both 0.5 s items in the first frame at 0.5 s";
  EXPECT_EQ(sequence->RunningCount(), 0u);

  sequence->Begin(*animator);
  EXPECT_TRUE(animator->GetBool("Open"));
  // Cancels the BoolOff that is still waiting for 0.5 s. Had it survived, "Open" would be false
  // after the second that follows.
  sequence->End();
  env.clock().Advance(1);
  env.engine.Step(0);
  EXPECT_TRUE(animator->GetBool("Open")) << "ended with later items unfired";
}

TEST_F(ArtTest, APhaseStateKeepsItsValueForPhasesWithoutATriggerAndSlowMotionRampsBack) {
  Phase(GamePhase::LOBBY);
  GameObject& object = GameObject::Create("Banner");
  platform::Animator* animator = Animated(object);
  auto* phased = object.AddComponent<GamePhaseBasedAnimator>();
  // PLAY and NIGHT both have a trigger, 2 and 7. When they arrive together the play phase's value
  // must be the one that remains.
  phased->gamePhaseAnimationTriggers = {{GamePhase::LOBBY, 1}, {GamePhase::PLAY, 2}};
  phased->playPhaseAnimationTriggers = {{PlayPhase::NIGHT, 7}};
  env.engine.Step();
  EXPECT_EQ(animator->GetInteger("State"), 1);
  Phase(GamePhase::PICK_NAMES);
  EXPECT_EQ(animator->GetInteger("State"), 1) << "no trigger for name picking";
  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(animator->GetInteger("State"), 7) << "the play phase wins within one update";
  GameObject& bare = GameObject::Create("Bare");
  bare.AddComponent<GamePhaseBasedAnimator>();
  env.engine.Step();
  EXPECT_EQ(bare.GetComponent<GamePhaseBasedAnimator>(), nullptr) << "without an animator it removes itself";

  auto* slow = object.AddComponent<SlowMotionController>();
  slow->animators.emplace_back(animator);
  slow->SlowMo(0.2f);
  EXPECT_FLOAT_EQ(animator->speed(), 0.2f);
  slow->BackToNormal(1);
  // The ramp goes from 0.2 to 1 in one second, so half way it stands at 0.2 + 0.8 * 0.5 = 0.6.
  env.engine.RunFor(0.5);
  EXPECT_NEAR(animator->speed(), 0.6f, 0.02f) << "half way in half the time";
  // 1.1 seconds in all, past the end of the ramp: the speed must stop at 1 and the update flag
  // must go down.
  env.engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(animator->speed(), 1);
  EXPECT_FALSE(slow->shouldUpdateLerp);
  slow->SlowMo(0.5f);
  // A ramp of length 0 has no fraction to compute, yet it must still end at full speed.
  slow->BackToNormal(0);
  env.engine.Step();
  EXPECT_FLOAT_EQ(animator->speed(), 1) << "no ramp time: normal on the next frame";
}

TEST_F(ArtTest, RandomFramesShareTheirSourcesNumberAndIconsFallBackToTheDefault) {
  GameObject& effect = GameObject::Create("Effect");
  auto* source = effect.AddComponent<RandomizerSource>();
  const float first = source->GetRandomNumber();
  EXPECT_GE(first, 0);
  EXPECT_LE(first, 1);
  EXPECT_EQ(source->GetRandomNumber(), first) << "the same to every caller until drawn again";
  source->SetRandomNumber(0.25f);
  // The part hangs under the object with the source, which is how several parts of one effect can
  // share a number.
  GameObject& part = GameObject::Create("Part", *effect.transform());
  platform::Animator* animator = Animated(part);
  auto* stop = part.AddComponent<RandomFrameStop>();
  stop->animName = "Spin";
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Spin");
  EXPECT_FLOAT_EQ(animator->speed(), 0) << "frozen";
  EXPECT_EQ(source->GetPath(), "/Effect");

  // The upper bound is included: RandomInt(3) may return 0, 1, 2 or 3. The draws check the limits,
  // not that each value turns up.
  for (int i = 0; i < 50; ++i) {
    const int n = art::RandomInt(3);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 3);
  }

  LobbyIcons icons;
  icons.sprites = {platform::Sprite::Create("A", {1, 1}, nullptr), platform::Sprite::Create("B", {1, 1}, nullptr)};
  // The default is B at index 1. Index 0 is valid and gives A; -1 and 2, one past the end, both
  // fall back to B.
  icons.defaultIndex = 1;
  EXPECT_EQ(icons.GetSprite(0), icons.sprites[0]);
  EXPECT_EQ(icons.GetSprite(-1), icons.sprites[1]);
  EXPECT_EQ(icons.GetSprite(2), icons.sprites[1]);
}

TEST_F(ArtTest, ALayeredSpriteJoinsTheSortingAndKeepsOrdersItWasGiven) {
  GameObject& group = GameObject::Create("Lamp");
  group.transform()->SetPosition({1, 2, 3});
  auto* plain = GameObject::Create("Post", *group.transform()).AddComponent<platform::render::SpriteRenderer>();
  auto* ordered = GameObject::Create("Glow", *group.transform()).AddComponent<platform::render::SpriteRenderer>();
  ordered->SetSortingOrder(4);
  auto* layered = group.AddComponent<LayeredSprite>();
  env.engine.Step();
  // Has to stay a reference to the live list. A copy would still contain the sprite after the
  // group is destroyed, and the last check would fail.
  const auto& all = CharacterLayering::Layerables();
  EXPECT_NE(std::find(all.begin(), all.end(), layered), all.end());
  EXPECT_EQ(layered->GetPosition(), (platform::Vector3{1, 2, 3}));
  // The renderer without an order of its own is given 1, while the one set to 4 beforehand keeps 4
  // and so stays in front of it.
  layered->SetLayer(9);
  EXPECT_EQ(plain->sortingLayerID(), 9);
  EXPECT_EQ(plain->sortingOrder(), 1);
  EXPECT_EQ(ordered->sortingOrder(), 4);
  platform::Object::DestroyImmediate(&group);
  EXPECT_EQ(std::find(all.begin(), all.end(), layered), all.end());
}

TEST_F(ArtTest, StateHooksEmitParticlesOnEntryAndATimelineJumpWithoutItsHelperOnlyWarns) {
  namespace hooks = FWK::Animation::StateMachines;
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->parameters.push_back({"Go", platform::AnimatorControllerParameterType::Trigger, 0});
  controller->states.emplace_back("Idle");
  auto emit = std::make_shared<hooks::EmitParticleSystemBehaviour>();
  // Looks for a TimelineUtils on the animator's object. This one has none, so entering the state
  // must log a line and still let the particle behaviour beside it do its work.
  auto jump = std::make_shared<hooks::SetTimelineTimeOnEnterBehavior>();
  controller->states.emplace_back("Burst", nullptr, 1.0f, std::vector<std::shared_ptr<platform::StateBehaviour>>{emit, jump});
  platform::AnimatorTransition go;
  // An index into `states`: 0 is "Idle", 1 is "Burst".
  go.to = 1;
  go.conditions.push_back({platform::AnimatorConditionMode::If, "Go", 0});
  controller->transitions.push_back(go);
  GameObject& object = GameObject::Create("Sparks");
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto* particles = GameObject::Create("Particles", *object.transform()).AddComponent<platform::render::ParticleSystem>();
  env.engine.Step();
  animator->SetTrigger("Go");
  env.engine.Step();
  EXPECT_EQ(animator->currentStateName(), "Burst");
  EXPECT_EQ(particles->particleCount(), 15) << "the behaviour's emission, once on entry";
  EXPECT_TRUE(testsupport::HasLine(logs, "SetTimelineTimeOnEnterBehavior Failed to find TimelineUtils on Sparks"));
}

}  // namespace

// Counts how often its state is entered.
struct EnterCount final : platform::StateBehaviour {
  int entered = 0;
  void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) override { ++entered; }
};

TEST_F(ArtTest, AOnceStateSwitchesItsAnimatorOffAndScenerySwitchesOffWhileSomethingStandsInIt) {
  GameObject& object = GameObject::Create("Banner");
  // Held here as well as in the controller, so the count can be read while the animator runs.
  auto offEntries = std::make_shared<EnterCount>();
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->states.emplace_back("Idle");
  controller->states.emplace_back("On");
  controller->states.emplace_back("Off", nullptr, 1, std::vector<std::shared_ptr<platform::StateBehaviour>>{offEntries});
  controller->states.emplace_back("Once", nullptr, 1,
                                  std::vector<std::shared_ptr<platform::StateBehaviour>>{std::make_shared<DisableAnimatorOnEnterBehavior>()});
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  env.engine.Step();
  ASSERT_TRUE(animator->enabled());

  auto* fade = object.AddComponent<EnvironmentFade>();
  fade->thisAnim = animator;
  GameObject& visitor = GameObject::Create("Visitor");
  auto* collider = visitor.AddComponent<platform::BoxCollider>();
  // The trigger callbacks are called directly, with no physics step. The second stay must not
  // restart "Off"; only an exit in between allows a second entry.
  fade->OnTriggerStay(*collider);
  fade->OnTriggerStay(*collider);
  EXPECT_EQ(animator->currentStateName(), "Off");
  EXPECT_EQ(offEntries->entered, 1) << "a stay comes every step; the state starts once";
  fade->OnTriggerExit(*collider);
  EXPECT_EQ(animator->currentStateName(), "On");
  fade->OnTriggerStay(*collider);
  EXPECT_EQ(offEntries->entered, 2);

  // The state's behaviour runs inside Play, so the animator is already off with no step in
  // between.
  animator->Play("Once");
  EXPECT_FALSE(animator->enabled()) << "the state that plays once switches its animator off";
}
