// The trial stage on the manual clock: when a trial is staged, where the crowd stands and how it
// is tinted, the hangman's hidden opening, the execution, and the reset that sends everyone back
// except the hanged; the gallows' night colour and the camera dolly.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "client/game/CinematicService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/MapService.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/AnimatorStateController.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "client/world/trial/TrialController.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/TrialRecords.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

// What the lookup below returns for id 0, which is what a defendant without an apparatus of their
// own gets.
constexpr int32_t kGallowsId = 7;
// Built from the same template as the gallows, so only the decoration id tells the two apart.
constexpr int32_t kOwnApparatusId = 9;
// Apparatus that ask for the cameras further back.
constexpr int32_t kMiddleApparatusId = 11;
constexpr int32_t kFarApparatusId = 12;
// Seat 0 is on trial in all these tests, which leaves seats 1 and up for the crowd.
constexpr int32_t kDefendant = 0;
// Both spots lie at a negative z, away from the crowd paths and the discussion points, so a
// position equal to one of them can only come from being placed there.
const Vector3 kSpot{0, 0, -40};
const Vector3 kAttachment{0, 10, -50};

// Counts exact matches, for the places where it matters that a line was logged again and not just
// that it was logged.
size_t CountLines(const testsupport::PlatformLogCapture& logs, std::string_view text) {
  size_t n = 0;
  for (const auto& line : logs.lines) n += line.text == text ? 1 : 0;
  return n;
}

// A scene that plays until it is ended.
class SceneStandIn final : public platform::Component, public ICinematicPlayerSeam {};

// A gallows with the spots the stage uses; each apparatus id gets its own name.
void BuildGallows(GameObject& root) {
  auto* apparatus = root.AddComponent<DeathAnimation>();
  // Both names are declared as a bool and as a trigger. The tests read the bools back with
  // GetBool, so without them neither the execution nor the reset could be checked.
  apparatus->animator =
      AnimatorControllerBuilder("Gallows").Bool("OnTrial").Bool("Hanging").Trigger("OnTrial").Trigger("Hanging").State("Idle").AddTo(root);
  GameObject& attach = GameObject::Create("CharacterAttachment", *root.transform());
  attach.transform()->SetPosition(kAttachment);
  // Where the defendant is held during the trial; the tests compare the defendant's position with
  // kAttachment.
  apparatus->characterAttachment = attach.transform();
  GameObject& spot = GameObject::Create("ProsAndExeSpot", *root.transform());
  spot.transform()->SetPosition(kSpot);
  // Where the hangman's silhouette stands once the opening is over.
  apparatus->prosAndExeSpot = spot.transform();
  GameObject& prop = GameObject::Create("PropAttachment", *root.transform());
  apparatus->propAttachment = prop.transform();
}

// Gives the stage everything it looks up from outside itself: templates, the apparatus lookup, the
// silhouette maker and the paths of the map. The last three are held in static hooks and a shared
// service that outlast a test, so the destructor has to undo them.
class TrialStageTest : public WorldFixture {
 protected:
  TrialStageTest() {
    platform::Templates::Register("Tests/Gallows", BuildGallows);
    // One template per camera distance, with the id in its name. The lookup hook below builds the
    // same name, so the two have to be kept in step.
    for (auto [id, camera] : {std::pair{kMiddleApparatusId, DeathAnimationCamera::FURTHER_BACK},
                              std::pair{kFarApparatusId, DeathAnimationCamera::EVEN_FURTHER_BACK}})
      platform::Templates::Register("Tests/Gallows" + std::to_string(id), [camera](GameObject& root) {
        BuildGallows(root);
        // Only after BuildGallows, which adds the component that is changed here.
        root.GetComponent<DeathAnimation>()->deathAnimationCamera = camera;
      });
    platform::Templates::Register("Tests/Prop", [](GameObject&) {});
    platform::Templates::Register("Tests/Silhouette", [](GameObject&) {});
    // Kept before the hook is overwritten, so that the destructor can put it back.
    savedLookup = TrialController::LookUpDeathAnimation();
    // Id 0 turns into kGallowsId, 9 uses the gallows' own template, and 11 and 12 use the ones
    // registered above. Any other id, such as 3, names "Tests/Missing", which is never registered,
    // so it stands for an apparatus that cannot be built.
    TrialController::LookUpDeathAnimation() = [](int32_t id) -> std::optional<PropDecoration> {
      PropDecoration decoration;
      decoration.decorationID = id == 0 ? kGallowsId : id;
      decoration.prop = id == 0 || id == kOwnApparatusId                     ? std::string("Tests/Gallows")
                         : id == kMiddleApparatusId || id == kFarApparatusId ? "Tests/Gallows" + std::to_string(id)
                                                                             : std::string("Tests/Missing");
      return decoration;
    };
    TrialController::MakeSilhouette() = [](int32_t, platform::Transform* parent) {
      return platform::Templates::Instantiate("Tests/Silhouette", parent);
    };
    MapFeatures f;
    // One walking path for each of the 15 seats. Its last point is the seat's discussion point,
    // where the tests expect the stage to send players back to.
    f.walkingPaths.Paths.resize(15);
    for (int i = 0; i < 15; ++i) f.walkingPaths.Paths[i] = {{0, 2, 0}, Discussion(i)};
    // The limit is inclusive: a crowd of 6 still uses the smaller paths and 7 goes to the wide
    // one.
    f.trialFeatures.smallerPathMaximum = 6;
    // The four paths differ in z and in length, so a member's position shows which path was
    // chosen.
    f.trialFeatures.crowdPath_Close = platform::SplinePath({{0, 0, 0}, {100, 0, 0}});
    f.trialFeatures.smallerCrowdPath_Close = platform::SplinePath({{0, 0, 20}, {40, 0, 20}});
    f.trialFeatures.smallerCrowdPath_Middle = platform::SplinePath({{0, 0, 40}, {60, 0, 40}});
    f.trialFeatures.smallerCrowdPath_Far = platform::SplinePath({{0, 0, 60}, {80, 0, 60}});
    Map().mapFeatures = f;
    // Set before any trial, because the stage is held only while the play phase is TRIAL; a later
    // change to DAY ends it.
    Phase(GamePhase::PLAY, PlayPhase::TRIAL);
    Me(1);
  }
  // Without this the next test would find these hooks and features, and a pointer to a gallows
  // from a scene that is gone.
  ~TrialStageTest() override {
    TrialController::LookUpDeathAnimation() = savedLookup;
    TrialController::MakeSilhouette() = nullptr;
    Map().mapFeatures = {};
    Map().deathAnimation = nullptr;
  }
  static MapService& Map() { return GameServices::Instance().Map(); }
  static Vector3 Discussion(int position) { return {200.0f + 10.0f * static_cast<float>(position), 2, 200}; }

  // Hands over the spot before the first frame is stepped, so the controller never runs a frame
  // without it. Call this before Trial(): the tests create the stage first and then let it react
  // to the change.
  TrialController& Stage() {
    GameObject& object = GameObject::Create("TrialController");
    GameObject& spot = GameObject::Create("DeathAnimationSpot", *object.transform());
    auto* stage = object.AddComponent<TrialController>();
    stage->deathAnimationSpot = spot.transform();
    env.engine.StepFrames(1);
    return *stage;
  }
  // Seats 0 to count-1, standing away from their discussion points.
  void Players(int count) {
    // At x -50 nobody is on a crowd path or a discussion point, so any move made by the stage
    // shows.
    for (int i = 0; i < count; ++i) Seat(i, 100 + i, i % 3, 0, {-50, 2, static_cast<float>(i)});
    env.engine.StepFrames(1);
  }
  // Publishes a new TrialData with seat 0 as the defendant; a prosecutor of -1 makes it an
  // ordinary trial. The stage reacts within the call, which is why the tests check it straight
  // afterwards without stepping a frame.
  void Trial(TrialPhase phase, int32_t prosecutor = -1) {
    GameModelWrites::Of(sim->trialData).Set(std::make_shared<TrialData>(kDefendant, prosecutor, phase, 30.0f, TrialVerdict::NONE, false));
  }
  // A character with the sprite material is tinted through it, and one without through the
  // renderer's own colour, so the tests need not know which kind they were given.
  Color TintOf(int32_t position) const {
    HxmCharacter* c = At(position);
    if (auto* material = c->GetComponent<CharacterSpriteMaterial>()) return material->whiteColor;
    return c->characterModel->Character->color();
  }
  Vector3 Where(int32_t position) const { return At(position)->transform()->position(); }
  CharacterAnimationController* AnimationOf(int32_t position) const {
    return At(position)->GetComponentInChildren<CharacterAnimationController>(true);
  }

  TrialController::DeathAnimationLookup savedLookup;
};

TEST_F(TrialStageTest, AnOrdinaryTrialIsStagedAfterPreDefenseAProsecutionOrHangmanOneFromItsStart) {
  struct Case {
    const char* name;
    int32_t prosecutor;
    TrialPhase phase;
    bool staged;
    // Read only for a trial that is not staged. In a staged one, player 1 is taken into the crowd
    // instead.
    bool othersSentToDiscussion;
  };
  // An ordinary trial passes through two phases before it is staged: STARTING sends the others to
  // their discussion points, PRE_DEFENSE moves nobody. A prosecutor, or the hangman in that place,
  // has the stage set up already at STARTING.
  const Case cases[] = {
      {"ordinary, starting", -1, TrialPhase::STARTING, false, true},
      {"ordinary, before the defense", -1, TrialPhase::PRE_DEFENSE, false, false},
      {"ordinary, defense", -1, TrialPhase::DEFENSE, true, false},
      {"prosecution, starting", 2, TrialPhase::STARTING, true, false},
      {"hangman, starting", TrialData::HangmanProsecutor, TrialPhase::STARTING, true, true},
  };
  Players(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrialController& stage = Stage();
    // An earlier case may have moved player 1, so the seat's first position is restored before
    // each one.
    At(1)->movement->Teleport({-50, 2, 1});
    Trial(c.phase, c.prosecutor);
    EXPECT_EQ(stage.doingTrial, c.staged);
    if (!c.staged) {
      // Compares two booleans, so a player sent to the discussion when that is not wanted fails as
      // well as one left behind.
      EXPECT_EQ(Where(1) == Discussion(1), c.othersSentToDiscussion);
    }
    Trial(TrialPhase::NONE);
    EXPECT_FALSE(stage.doingTrial);
    // Each case gets its own controller; the old one is removed so that it does not answer the
    // next trial too.
    GameObject::Destroy(stage.gameObject());
    env.engine.StepFrames(1);
  }
}

TEST_F(TrialStageTest, TheCrowdStandsEvenlyAlongItsPathAsBlackFiguresAndGhostsVanishUntilTheReset) {
  struct Case {
    int players;
    int32_t apparatus;
    // Points into the map service's features, so these must not be replaced while the cases run.
    const platform::SplinePath* path;
  };
  // The defendant is not in the crowd: 4 players make a crowd of 3 on the smaller path, 8 a
  // crowd of 7, above the smaller path's maximum of 6; an apparatus seen from further back puts
  // the crowd on the paths further out.
  const TrialFeatures& paths = Map().mapFeatures.trialFeatures;
  const Case cases[] = {{4, 0, &paths.smallerCrowdPath_Close},
                        {4, kMiddleApparatusId, &paths.smallerCrowdPath_Middle},
                        {4, kFarApparatusId, &paths.smallerCrowdPath_Far},
                        {8, 0, &paths.crowdPath_Close}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.players) + " with apparatus " + std::to_string(c.apparatus));
    Players(c.players);
    // The apparatus is chosen before the trial is staged, since staging is when it is built and
    // when the crowd's path is picked by its camera.
    Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [&](PlayerCustomizationSelections& d) {
      d.playerPosition = kDefendant;
      d.deathAnimation = c.apparatus;
    });
    TrialController& stage = Stage();
    Trial(TrialPhase::DEFENSE);
    // Asserted, because the size also sets the spacing worked out below.
    ASSERT_EQ(stage.crowdCharacters.size(), static_cast<size_t>(c.players - 1));
    const float n = static_cast<float>(stage.crowdCharacters.size());
    for (size_t i = 0; i < stage.crowdCharacters.size(); ++i) {
      HxmCharacter* member = stage.crowdCharacters[i].Get();
      // The path is split into n + 1 equal parts, so nobody stands at either end: a crowd of 3 is
      // placed at 1/4, 2/4 and 3/4 of it, and one of 7 at 1/8 up to 7/8. The order of
      // crowdCharacters is the order along the path.
      const Vector3 expected = c.path->GetPointAtTime(static_cast<float>(i + 1) / (n + 1));
      EXPECT_LT(Vector3::Distance(member->transform()->position(), expected), 1e-3f) << i;
      EXPECT_EQ(TintOf(member->position()), TrialController::kCrowdFigure);
    }
    EXPECT_EQ(TintOf(kDefendant), TrialController::kVisible);
    EXPECT_EQ(Where(kDefendant), kAttachment) << "held on the gallows";
    GameObject::Destroy(stage.gameObject());
    // Clears the trial data as well, so the next round's stage starts without a trial and is set
    // up by its own DEFENSE.
    Trial(TrialPhase::NONE);
    env.engine.StepFrames(1);
  }
  // A ghost is hidden for the whole trial and seen again after it.
  Players(3);
  // Set before the trial, because the players are sorted into crowd and non-crowd when the stage
  // is set up.
  At(2)->isGhost = true;
  TrialController& stage = Stage();
  Trial(TrialPhase::DEFENSE);
  EXPECT_EQ(stage.nonCrowdCharacters.size(), 1u);
  EXPECT_EQ(TintOf(2), TrialController::kHidden);
  Trial(TrialPhase::NONE);
  EXPECT_EQ(TintOf(2), TrialController::kVisible);
  EXPECT_EQ(TintOf(1), TrialController::kVisible);
  EXPECT_EQ(Where(1), Discussion(1)) << "the crowd goes back to the discussion";
}

TEST_F(TrialStageTest, TheExecutionPlaysTheGallowsOnEveryValidationAndTheResetKeepsTheHangedOnIt) {
  Players(3);
  // The placeholder figure has no animator of its own.
  AnimationOf(kDefendant)->animator = AnimatorControllerBuilder("Townsfolk")
                                          .Trigger("OnTrial")
                                          .Trigger("Hanging")
                                          .Trigger("Jeer")
                                          .State("Idle")
                                          .AddTo(*At(kDefendant)->gameObject());
  TrialController& stage = Stage();
  Trial(TrialPhase::DEFENSE);
  // Kept as a plain pointer to compare with what the map service and the later steps refer to.
  DeathAnimation* gallows = stage.currentDeathAnimation.Get();
  ASSERT_NE(gallows, nullptr);
  // No apparatus has been chosen in this test, so the lookup is asked for the default and answers
  // with the gallows' id.
  EXPECT_EQ(gallows->decorationId, kGallowsId);
  // The map service and the stage share one gallows; there is no second copy for the trial.
  EXPECT_EQ(Map().deathAnimation.Get(), gallows);
  EXPECT_EQ(gallows->character.Get(), At(kDefendant));

  Trial(TrialPhase::EXECUTION);
  EXPECT_TRUE(gallows->animator->GetBool("Hanging"));
  EXPECT_TRUE(AnimationOf(kDefendant)->RecentlyHung());
  EXPECT_EQ(CountLines(logs, "Trial Execution!"), 1u);
  Phase(GamePhase::PLAY, PlayPhase::TRIAL);  // a game-info change validates again
  // The execution is not guarded to run once: the same trial validated again plays and logs it
  // again.
  EXPECT_EQ(CountLines(logs, "Trial Execution!"), 2u);

  // The results before the win type is known keep the stage but not the crowd: the players
  // are no black figures once the game is over, wherever they stand. A hanging win keeps the
  // stage.
  EXPECT_EQ(TintOf(1), TrialController::kCrowdFigure);
  // Only the phase arrives here and the results are still unset, which is the gap between the two
  // messages that the stage has to survive without being torn down.
  Feed<GameInfoObservation>(ObservationStatus::UPDATED, [](GameInfo& d) { d.gamePhase = GamePhase::RESULTS; });
  EXPECT_TRUE(stage.doingTrial);
  EXPECT_TRUE(testsupport::HasLine(logs, "Skipping trial validation because it is RESULTS phase but WinType is not set."));
  EXPECT_EQ(TintOf(1), TrialController::kVisible);
  EXPECT_EQ(TintOf(2), TrialController::kVisible);
  auto results = std::make_shared<GameResults>();
  results->winType = WinType::HANGING;
  // Setting the results is enough to validate the stage again; no phase change follows.
  GameModelWrites::Of(sim->gameResults).Set(results);  // the results coming after their phase validate the stage
  EXPECT_TRUE(testsupport::HasLine(logs, "Trial wintype: HANGING | GamePhase: RESULTS"));
  EXPECT_TRUE(stage.doingTrial);
  EXPECT_EQ(Where(kDefendant), kAttachment) << "the hanged one stays on the gallows";
  EXPECT_EQ(TintOf(1), TrialController::kVisible);

  // Leaving the TRIAL play phase resets the stage even though the trial data still says EXECUTION.
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  EXPECT_FALSE(stage.doingTrial) << "the play phase left the trial";
  EXPECT_EQ(Where(kDefendant), kAttachment) << "the hanged one is not sent back";
  EXPECT_EQ(Where(1), Discussion(1));
  // The reset takes down the trial but not the map's default gallows, which is what the hanged one
  // is still attached to.
  ASSERT_NE(stage.currentDeathAnimation.Get(), nullptr);
  EXPECT_EQ(stage.currentDeathAnimation->decorationId, kGallowsId);
}

// The apparatus' "Hanging" and "OnTrial" are bools: the reset clears them, so the gallows left on
// the stage does not run on into another execution as soon as it is back in "Idle".
TEST_F(TrialStageTest, TheResetClearsTheApparatusBoolsSoItStaysIdle) {
  Players(3);
  TrialController& stage = Stage();
  Trial(TrialPhase::DEFENSE);
  Trial(TrialPhase::EXECUTION);
  DeathAnimation* gallows = stage.currentDeathAnimation.Get();
  ASSERT_NE(gallows, nullptr);
  EXPECT_TRUE(gallows->animator->GetBool("Hanging"));
  // RETURNING ends the staging just as NONE does, while the trial data is still there.
  Trial(TrialPhase::RETURNING);
  EXPECT_FALSE(stage.doingTrial);
  // The same object, not a rebuilt one, so the bools checked next are those that the execution
  // set.
  ASSERT_EQ(stage.currentDeathAnimation.Get(), gallows) << "the map's gallows stays on the stage";
  EXPECT_FALSE(gallows->animator->GetBool("Hanging"));
  EXPECT_FALSE(gallows->animator->GetBool("OnTrial"));
}

TEST_F(TrialStageTest, TheDefendantsOwnApparatusReplacesTheGallowsForTheTrialAndAMissingOneLeavesNone) {
  Players(2);
  Look(kDefendant, 0, 0);
  // Fed before the stage exists, so the choice is already known when the trial is set up.
  Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [](PlayerCustomizationSelections& d) {
    d.playerPosition = kDefendant;
    d.deathAnimation = kOwnApparatusId;
  });
  TrialController& stage = Stage();
  Trial(TrialPhase::DEFENSE);
  ASSERT_NE(stage.currentDeathAnimation.Get(), nullptr);
  // The templates are the same, so the id is the only proof that the defendant's choice was used.
  EXPECT_EQ(stage.currentDeathAnimation->decorationId, kOwnApparatusId);
  Trial(TrialPhase::RETURNING);
  EXPECT_FALSE(stage.doingTrial);
  // The chosen apparatus lasts for one trial; after it the stage holds the default again, ready
  // for a defendant without one.
  EXPECT_EQ(stage.currentDeathAnimation->decorationId, kGallowsId) << "the default is back";

  Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [](PlayerCustomizationSelections& d) {
    d.playerPosition = kDefendant;
    // The lookup still answers for this id, but with a template name that is not registered, so
    // the failure comes when the apparatus is built and not when it is looked up.
    d.deathAnimation = 3;  // no template
  });
  // The same controller is used for a second trial, which also shows that a reset stage can be set
  // up again.
  Trial(TrialPhase::DEFENSE);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find death animation with ID 3"));
  ASSERT_NE(stage.currentDeathAnimation.Get(), nullptr) << "the map's gallows stands in";
  EXPECT_EQ(stage.currentDeathAnimation->decorationId, kGallowsId);
  EXPECT_TRUE(stage.doingTrial) << "the rest of the stage is still set up";
}

TEST_F(TrialStageTest, AHangmanTrialHidesDefendantAndCrowdUntilItsCinematicEnds) {
  Players(3);
  TrialController& stage = Stage();
  // The hangman's trial is staged from STARTING, but its figures have to stay out of sight until
  // the scene is over.
  Trial(TrialPhase::STARTING, TrialData::HangmanProsecutor);
  EXPECT_TRUE(stage.doingHangmanIntro);
  EXPECT_EQ(TintOf(kDefendant), TrialController::kHidden);
  EXPECT_EQ(TintOf(1), TrialController::kHidden);

  // The end of the hangman's scene, as the cinematic service announces it.
  platform::Templates::Register("Tests/HangmanScene", [](GameObject& root) { root.AddComponent<SceneStandIn>(); });
  CinematicService& cinematics = GameServices::Instance().Cinematic();
  CinematicManifestFlatpacked manifest;
  // The manifest ties the cinematic type to a template name, so the name has to match the one
  // registered above.
  manifest.CinematicPlayers.push_back({CinematicType::Hangman, "Tests/HangmanScene"});
  cinematics.SetManifest(manifest);
  ICinematicPlayerSeam* scene = cinematics.StartCinematic(std::make_shared<HangmanCinematicData>());
  // Asserted because the same pointer is handed to EndCinematic below.
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(TintOf(kDefendant), TrialController::kHidden) << "still hidden while it plays";
  cinematics.EndCinematic(scene);
  // The cinematic service is shared between tests, so the manifest is taken out again before the
  // template it names goes out of use.
  cinematics.SetManifest(std::nullopt);
  EXPECT_EQ(TintOf(kDefendant), TrialController::kVisible);
  // The end of the scene shows each figure in its own trial look: the defendant in full colour,
  // the crowd as black figures.
  EXPECT_EQ(TintOf(1), TrialController::kCrowdFigure);
  EXPECT_EQ(Where(kDefendant), kAttachment);
  ASSERT_NE(stage.hangmanSilhouette.Get(), nullptr);
  EXPECT_EQ(stage.hangmanSilhouette->transform()->position(), kSpot);

  Trial(TrialPhase::NONE);
  // The silhouette belongs to one trial: the reset removes it and ends the opening, so a later
  // trial does not begin with either.
  EXPECT_EQ(stage.hangmanSilhouette.Get(), nullptr);
  EXPECT_FALSE(stage.doingHangmanIntro);
}

TEST_F(TrialStageTest, TheGallowsLightUpOnlyForAStagedTrialAtNight) {
  GameObject& object = GameObject::Create("Gallows");
  auto* states = object.AddComponent<AnimatorStateController>();
  // The state controller keeps its value in the animator's "State" number, so the animator has to
  // be in place before the first frame.
  AnimatorControllerBuilder("GallowsColor").Int("State").State("Idle").AddTo(object);
  auto* gallows = object.AddComponent<TrialGallowsController>();
  // The gallows controller sets its colour through this state controller: 0 is unlit and 1 is lit.
  gallows->gallowsAnimatorStateController = states;
  env.engine.StepFrames(1);
  auto daytime = [&](DaytimeType type) {
    Feed<DaytimeObservation>(ObservationStatus::UPDATED, [&](DaytimeState& d) { d.daytimeType = type; });
  };
  // Each condition is tried alone before both hold: night without a trial, then night with an
  // ordinary trial that is not yet staged. Only DEFENSE at night gives 1, and daylight takes it
  // back while the trial goes on.
  daytime(DaytimeType::NIGHT);
  EXPECT_EQ(states->GetState(), 0) << "no trial";
  Trial(TrialPhase::PRE_DEFENSE);
  EXPECT_EQ(states->GetState(), 0);
  Trial(TrialPhase::DEFENSE);
  EXPECT_EQ(states->GetState(), 1);
  daytime(DaytimeType::DAY);
  EXPECT_EQ(states->GetState(), 0);
}

TEST_F(TrialStageTest, TheDollyCartStaysOnTheLineFromTheCentreThroughTheLocalCharacter) {
  Players(2);
  // The dolly follows the local character, which the fixture sets to seat 1, so moving that seat
  // has to move the cart.
  ASSERT_EQ(world->GetMainCharacter(), At(1));
  GameObject& object = GameObject::Create("Dolly");
  GameObject& centre = GameObject::Create("Centre");
  GameObject& cart = GameObject::Create("Cart");
  auto* dolly = object.AddComponent<GallowsCameraDolly>();
  dolly->centerPoint = centre.transform();
  dolly->cartPoint = cart.transform();
  dolly->followDistance = 10;
  // The character is 50 from the centre in the direction (0.6, 0, 0.8). The cart stays 10 nearer
  // to the centre, at 40 along the same line, which is (24, 0, 32).
  At(1)->movement->Teleport({30, 0, 40});
  // The cart moves when a frame runs, not when the character is teleported.
  env.engine.StepFrames(1);
  EXPECT_LT(Vector3::Distance(cart.transform()->position(), Vector3{24, 0, 32}), 1e-3f);
  // At a distance of 0 the line has no direction to follow, so the cart has to rest on the centre
  // and not at an undefined point or 10 behind it.
  At(1)->movement->Teleport({0, 0, 0});
  env.engine.StepFrames(1);
  EXPECT_EQ(cart.transform()->position(), (Vector3{0, 0, 0})) << "no direction at the centre itself";
}

}  // namespace
}  // namespace worldtest
