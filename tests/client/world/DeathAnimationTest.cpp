// The execution apparatus on our shipped gallows: the preview spot's rebuild rule and the map's
// default, the execution with its sound by the condemned character's gender, the refusals of an
// apparatus or character that lacks a part, and where the held character is kept during a trial.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/decorations/DeathAnimation.h"
#include "platform/core/Templates.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/WorldInstall.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "rules/records/TrialRecords.h"
#include "tests/client/world/DecorationFixture.h"

namespace {

using Type = DeathAnimation::DeathAnimationType;

// Each test makes one spot through Preview() and reaches the apparatus and the condemned character
// through that spot. The last test is the exception and makes the town's templates directly.
class DeathAnimationTest : public worldtest::DecorationFixture {
 protected:
  // A preview outside a game.
  DecorationDeathAnimationSpot& Preview() {
    // A test that needs a trial has to put the simulation back itself after this call, as the
    // trial test does with sim.get().
    town.sim = nullptr;
    return MakeSpot<DecorationDeathAnimationSpot>("Preview");
  }
  // The placeholder figure has no animator of its own; this one records the triggers.
  static void GiveAnimator(HxmCharacter& c) {
    // The controller sits on one character object, so it is gone once the spot rebuilds with a new
    // character. Call this again after each rebuild, before playing.
    AnimatorControllerBuilder("Figure").Trigger("BodyReport").Trigger("Hanging").Trigger("OnTrial").State("Idle").State("OnTrial").AddTo(
        *c.gameObject());
  }
  // The map matters when the spot is given id 0, which takes that map's default apparatus: map 0
  // gives HANGING, map 1 gives SMOOSHED.
  static PlayerCustomizationSelections Chosen(int32_t skin, int32_t map = 0) {
    PlayerCustomizationSelections s;
    s.skinId = skin;
    s.mapId = map;
    return s;
  }
};

TEST_F(DeathAnimationTest, PreviewShowsTheMapsDefaultForNoneAndRebuildsOnlyForANewIdSkinOrForce) {
  DecorationDeathAnimationSpot& spot = Preview();
  // The arguments are the apparatus id, the selections, whether to force a rebuild, and whether to
  // leave the character out.
  spot.SetIsSpawned(0, Chosen(1), false, false);
  ASSERT_TRUE(spot.HasDecoration());
  EXPECT_EQ(spot.decoration->deathAnimationType, Type::HANGING) << "map 0's default is the plain gallows";
  ASSERT_TRUE(spot.character);
  EXPECT_EQ(spot.decoration->character.Get(), spot.character.Get());
  EXPECT_EQ(spot.character->characterModel->skinId, 1);

  // This second reference keeps pointing at the old apparatus after the spot moves on to a new
  // one, so IsAlive() tells whether the old one was really destroyed.
  platform::Ref<DeathAnimation> shown = spot.decoration;
  spot.SetIsSpawned(0, Chosen(1), false, false);
  EXPECT_EQ(spot.decoration.Get(), shown.Get()) << "nothing changed";
  spot.SetIsSpawned(0, Chosen(2), false, false);
  EXPECT_FALSE(shown.IsAlive());
  ASSERT_TRUE(spot.character);
  EXPECT_EQ(spot.character->characterModel->skinId, 2) << "a new skin rebuilds with the new character";
  shown = spot.decoration;
  // Id and skin are the same as in the call before, so the force flag alone accounts for this
  // rebuild.
  spot.SetIsSpawned(0, Chosen(2), true, false);
  EXPECT_FALSE(shown.IsAlive()) << "forced";

  // Id and skin are unchanged here too, so force is passed to get the rebuild in which map 1's
  // default is looked up.
  spot.SetIsSpawned(0, Chosen(2, 1), true, true);
  ASSERT_TRUE(spot.HasDecoration());
  EXPECT_EQ(spot.decoration->deathAnimationType, Type::SMOOSHED) << "map 1's default";
  EXPECT_FALSE(spot.character) << "the apparatus alone";

  // An id that is not found still takes the old apparatus down: the spot ends up with no children,
  // not with the previous apparatus left standing.
  spot.SetIsSpawned(9, Chosen(2), false, false);
  EXPECT_FALSE(spot.HasDecoration());
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find death animation 9"));
  EXPECT_EQ(Children(spot), 0);
}

TEST_F(DeathAnimationTest, TheWeightPlaysTheSoundOfTheCharactersGenderAndTheCharacterTurnsWithIt) {
  struct Case {
    Gender gender;
    const char* sound;
  };
  // Female alone has its own sound; None and Other share the male one, so no gender leaves the
  // execution silent.
  const Case cases[] = {{Gender::Female, "Audio/Sfx/HangingFemale.wav"},
                        {Gender::Male, "Audio/Sfx/HangingMale.wav"},
                        {Gender::None, "Audio/Sfx/HangingMale.wav"},
                        {Gender::Other, "Audio/Sfx/HangingMale.wav"}};
  DecorationDeathAnimationSpot& spot = Preview();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gender));
    // Force is needed because every round passes the same id, skin and map. Without it the second
    // round would keep the first round's character, animator included.
    spot.SetIsSpawned(0, Chosen(1, 1), true, false);
    ASSERT_TRUE(spot.HasDecoration() && spot.character);
    DeathAnimation& weight = *spot.decoration.Get();
    HxmCharacter& condemned = *spot.character.Get();
    // The gender is changed after the character was spawned, so the sound has to be picked when
    // the animation plays, not when the spot is built.
    condemned.characterModel->gender = c.gender;
    GiveAnimator(condemned);
    env.engine.Step();
    // The check below compares the whole list of sounds, so anything played while spawning has to
    // be dropped first.
    sounds.Clear();
    spot.PlayAnimation(true);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{c.sound});
    EXPECT_TRUE(weight.animator->GetBool("OnTrial"));
    EXPECT_TRUE(weight.animator->GetBool("Hanging"));
    // The weight sends the character BodyReport, while the gallows in the next test sends Hanging.
    EXPECT_EQ(condemned.GetComponent<CharacterAnimationController>()->lastTrigger, "BodyReport");
    // The billboard would keep turning the character to the camera, so it is off while the
    // character has to turn with the apparatus.
    EXPECT_FALSE(condemned.GetComponent<CameraFacingBillboard>()->enabled());
    spot.PlayAnimation(false);
    EXPECT_TRUE(condemned.GetComponent<CameraFacingBillboard>()->enabled()) << "a reset puts the character back on";
  }
}

TEST_F(DeathAnimationTest, TheGallowsHangsTheCharacterWithItsPropAndWithoutASound) {
  DecorationDeathAnimationSpot& spot = Preview();
  spot.SetIsSpawned(1, Chosen(0), false, false);
  ASSERT_TRUE(spot.HasDecoration() && spot.character);
  HxmCharacter& condemned = *spot.character.Get();
  GiveAnimator(condemned);
  env.engine.Step();
  EXPECT_EQ(condemned.transform()->position(), spot.decoration->characterAttachment->position());
  sounds.Clear();
  spot.PlayAnimation(true);
  EXPECT_TRUE(sounds.Played().empty());
  EXPECT_EQ(condemned.GetComponent<CharacterAnimationController>()->lastTrigger, "Hanging");
  EXPECT_TRUE(spot.decoration->animator->GetBool("Hanging"));

  // A character model that names a prop has it hung at the apparatus' prop point.
  condemned.characterModel->prop = kDefaultPathwayTemplate;
  // The prop was named after the spot had built its character, so it is attached by hand here.
  spot.AttachProp(condemned);
  ASSERT_TRUE(spot.propInstance);
  EXPECT_EQ(spot.propInstance->transform()->parent(), spot.decoration->propAttachment.Get());
  spot.DetachProp();
  EXPECT_FALSE(spot.propInstance);
}

TEST_F(DeathAnimationTest, AnExecutionWithoutAnimatorCharacterOrCharacterPartsIsRefused) {
  DecorationDeathAnimationSpot& spot = Preview();
  // Leaving the character out gives an apparatus that has its animator but nobody to execute,
  // which is the first refusal.
  spot.SetIsSpawned(1, Chosen(0), false, true);
  DeathAnimation& gallows = *spot.decoration.Get();
  gallows.PlayDeathAnimation();
  EXPECT_TRUE(testsupport::HasLine(logs, "PlayDeathAnimation had no character"));

  platform::GameObject& bare = platform::GameObject::Create("Bare");
  // This character has no model or animation controller. It gets past the check for a character
  // and is refused for its parts, before the animator's Hanging is set.
  gallows.GoOnTrial(bare.AddComponent<HxmCharacter>());
  gallows.PlayDeathAnimation();
  EXPECT_TRUE(testsupport::HasLine(logs, "PlayDeathAnimation character is missing a vital component"));
  EXPECT_FALSE(gallows.animator->GetBool("Hanging"));

  // The animator goes last because the check above still reads it. The bare character is still on
  // the apparatus, so its missing parts must not hide this message.
  gallows.animator = nullptr;
  gallows.PlayDeathAnimation();
  EXPECT_TRUE(testsupport::HasLine(logs, "PlayDeathAnimation had no animator"));
}

TEST_F(DeathAnimationTest, DuringATrialTheCharacterIsHeldOnTheApparatusUntilTheReturn) {
  DecorationDeathAnimationSpot& spot = Preview();
  spot.SetIsSpawned(1, Chosen(0), false, false);
  ASSERT_TRUE(spot.character);
  // The spot was built as a preview; from here on the apparatus can see the game's phase and
  // trial.
  town.sim = sim.get();
  Phase(GamePhase::PLAY, PlayPhase::TRIAL);
  HxmCharacter& held = *spot.character.Get();
  platform::Transform& at = *spot.decoration->characterAttachment.Get();
  const auto trial = [&](TrialPhase phase) {
    GameModelWrites::Of(sim->trialData).Set(std::make_shared<TrialData>(0, 1, phase, 30.0f, TrialVerdict::NONE, false));
  };
  struct Case {
    PlayPhase play;
    TrialPhase phase;
    bool held;
  };
  const Case cases[] = {{PlayPhase::TRIAL, TrialPhase::DEFENSE, true},
                        {PlayPhase::TRIAL, TrialPhase::RETURNING, false},
                        {PlayPhase::DISCUSSION, TrialPhase::NONE, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    Phase(GamePhase::PLAY, c.play);
    trial(c.phase);
    // Moving the character far off first means that only Update() can bring it back. Otherwise the
    // second case would find it still at the attachment point from the first.
    held.transform()->SetPosition({300, 0, 300});
    spot.decoration->Update();
    EXPECT_EQ(held.transform()->position() == at.position(), c.held);
  }
}

// The town's own apparatus play their own clips: the gallows' trapdoor stays shut until the
// execution, then falls open and the rope swings; the weight drops on to the plate; and once the
// trial lets go (both bools cleared, "Idle" played) the apparatus is back as it was and stays so.
TEST_F(DeathAnimationTest, TheTownsGallowsAndWeightPlayTheirExecutionAndComeBackWhenTheTrialLetsGo) {
  RegisterWorldTemplates();
  // A failure returns an empty list, which the caller's size check catches, because ASSERT macros
  // cannot be used in a lambda that returns a value.
  const auto played = [&](const char* key, const char* part) {
    auto* apparatus = platform::Templates::Instantiate<DeathAnimation>(key);
    EXPECT_NE(apparatus, nullptr) << key;
    if (!apparatus) return std::vector<platform::Transform*>{};
    platform::Transform* moving = apparatus->animator->transform()->Find(part);
    EXPECT_NE(moving, nullptr) << key << " has its " << part;
    return std::vector<platform::Transform*>{apparatus->transform(), moving};
  };
  const auto state = [](platform::Transform* root) {
    return root->GetComponent<DeathAnimation>()->animator->GetCurrentAnimatorStateInfo().IsName("Hanging");
  };

  const auto gallows = played("Decorations/Props/Gallows1", "Trapdoor");
  ASSERT_EQ(gallows.size(), 2u);
  platform::Animator& frame = *gallows[0]->GetComponent<DeathAnimation>()->animator.Get();
  // The height of the door's turned forward axis: 0 when level, -1 when pointing straight down.
  // The limit of -0.95 used below is a turn of about 72 degrees.
  const auto trapdoorDown = [&] { return (gallows[1]->localRotation() * platform::Vector3{0, 0, 1}).y; };
  frame.SetBool("OnTrial", true);
  env.engine.RunFor(1);
  EXPECT_FALSE(state(gallows[0]));
  EXPECT_NEAR(trapdoorDown(), 0, 0.01f) << "shut while the defendant stands on it";
  frame.SetBool("Hanging", true);
  env.engine.RunFor(1);
  EXPECT_TRUE(state(gallows[0]));
  EXPECT_LT(trapdoorDown(), -0.95f) << "fallen open, hanging straight down";
  // Both bools are cleared before Idle is played, so that neither is left to lead the animator
  // back into the execution during the two seconds that follow.
  frame.SetBool("Hanging", false);
  frame.SetBool("OnTrial", false);
  frame.Play("Idle");
  env.engine.RunFor(2);
  EXPECT_FALSE(state(gallows[0]));
  EXPECT_NEAR(trapdoorDown(), 0, 0.01f) << "shut again, and staying shut";

  const auto weight = played("Decorations/Props/Gallows2", "Weight");
  ASSERT_EQ(weight.size(), 2u);
  platform::Animator& drop = *weight[0]->GetComponent<DeathAnimation>()->animator.Get();
  drop.SetBool("OnTrial", true);
  env.engine.RunFor(0.5);
  // Measured during the trial, before Hanging is set, so the drop is compared with where the
  // weight really hung.
  const float raised = weight[1]->localPosition().y;
  drop.SetBool("Hanging", true);
  env.engine.RunFor(1.5);
  EXPECT_LT(weight[1]->localPosition().y, raised - 4) << "the weight has dropped";
  EXPECT_NEAR(weight[1]->localPosition().y, 3 * FigureSize::kApparatusScale, 0.05f) << "on to the plate";
}

}  // namespace
