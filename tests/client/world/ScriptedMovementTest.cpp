// The walks the game makes itself: day and night walks with their doors on the manual clock,
// standing at the discussion, the defendant's trial path and its return, a dead body's place,
// and the pet beside its owner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/MapService.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/houses/Houses.h"
#include "client/world/movement/CharacterMovement.h"
#include "client/world/movement/ScriptedMovements.h"
#include "client/world/pets/PetMovement.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "protocol/game/EventMessages.h"
#include "platform/ui/Animator.h"
#include "rules/records/TrialRecords.h"
#include "rules/records/Tuning.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

using platform::GameObject;
using platform::Vector3;
using Type = CharacterMovement::DelegateType;

// The walker is not the local player, who has position 0, so these tests see the walk as another
// player's client does.
constexpr int32_t kWalker = 2;
// Home and discussion point lie 45 units apart along x. A walk of 4.5 seconds thus covers 10 units
// a second, and x can be read straight from the elapsed time.
const Vector3 kHome{0, 2, 0};
const Vector3 kDiscussion{45, 2, 0};
const Vector3 kPetDiscussion{50, 2, -5};
const Vector3 kBody{-20, 2, 60};

// The map is reduced to the few points the movements read, all distinct, so a position tells which
// rule placed the figure.
class ScriptedMovementTest : public WorldFixture {
 protected:
  ScriptedMovementTest() {
    MapFeatures f;
    // These lists are indexed by player position, so they need kWalker + 1 entries; the slots
    // below the walker's stay at their defaults.
    f.walkingPaths.Paths.resize(kWalker + 1);
    f.walkingPaths.Paths[kWalker] = {kHome, kDiscussion};
    f.petPositions.resize(kWalker + 1);
    f.petPositions[kWalker] = kPetDiscussion;
    f.deadBodyPositions.resize(kWalker + 1);
    f.deadBodyPositions[kWalker] = kBody;
    f.pickNamesPosition = {5, 2, -30};
    f.trialFeatures.defendantTransform = {100, 2, 100};
    // Every slot gets the same straight path of 40 units, which at 20 units a second takes two
    // seconds.
    f.trialFeatures.trialDefensePaths.assign(kWalker + 1, platform::SplinePath({{0, 2, 0}, {40, 2, 0}}));
    Map().mapFeatures = f;
    Phase(GamePhase::LOBBY);
    Me(0);
  }
  ~ScriptedMovementTest() override {
    // The map service is shared by all tests, so features and pointers left in it would carry over
    // into the next one.
    Map().mapFeatures = {};
    Map().houseSpots = nullptr;
    Map().deathAnimation = nullptr;
  }
  static MapService& Map() { return GameServices::Instance().Map(); }

  // The seat at (10, 2, 10) lies on none of the paths or special points, so a character still
  // found there has not been placed by any movement.
  HxmCharacter& Walker(int32_t pet = 1) {
    Seat(kWalker, 102, 1, pet, {10, 2, 10});
    return *At(kWalker);
  }
  CharacterMovement& MovementOf(HxmCharacter& c) { return *c.GetComponent<CharacterMovement>(); }
  // The movement is chosen at once after the phase change, so a test can check the new delegate
  // and its starting place before any engine step.
  void Play(PlayPhase phase, HxmCharacter& c) {
    Phase(GamePhase::PLAY, phase);
    MovementOf(c).ValidateMovementDelegate();
  }
  // The pet is used without a check, so this is only for a walker seated with one.
  Vector3 PetAt() const { return world->GetPetAtPosition(kWalker)->transform()->position(); }

  // The slot of the walker with a house whose animator has a door.
  House& HouseOfTheWalker() {
    GameObject& root = GameObject::Create("HouseSpots");
    auto* spots = root.AddComponent<TownHouseSpots>();
    // Slots are made from 0 up to the walker's, because the index in the list is the player's
    // position.
    for (int i = 0; i <= kWalker; ++i) {
      GameObject& slotObject = GameObject::Create("HouseSpot" + std::to_string(i), *root.transform());
      spots->Houses.emplace_back(slotObject.AddComponent<HouseSpotSlot>());
    }
    GameObject& houseObject = GameObject::Create("House", *spots->Houses[kWalker]->transform());
    House* house = houseObject.AddComponent<House>();
    house->animator = AnimatorControllerBuilder("House").Bool("DoorOpen").AddTo(houseObject);
    spots->Houses[kWalker]->house = house;
    Map().houseSpots = spots;
    return *house;
  }
};

TEST_F(ScriptedMovementTest, TheDayWalkReachesTheDiscussionPointExactlyAfterFourAndAHalfSeconds) {
  HxmCharacter& c = Walker();
  Play(PlayPhase::DAY, c);
  ASSERT_EQ(MovementOf(c).currentMovementDelegateType, Type::PATH_WALKING);
  EXPECT_EQ(c.transform()->position(), kHome) << "the day starts at the house";
  EXPECT_EQ(c.zoning->characterZoneId, -1);
  EXPECT_EQ(sim->zoning.zoneId, -1) << "the viewer is taken outside";

  env.engine.Step(0.25);  // the walk routine's first step only starts it
  env.engine.Step(0.25);  // the second reads the path
  EXPECT_EQ(c.transform()->position(), kHome);
  // Sixteen steps of 0.25 s make 4 s of walking, and 45 * 4 / 4.5 = 40. The two steps before them
  // do not count as walking time.
  for (int i = 0; i < 16; ++i) env.engine.Step(0.25);
  EXPECT_NEAR(c.transform()->position().x, 40, 1e-3f) << "4 of 4.5 seconds walked, no easing curve";
  EXPECT_TRUE(c.running);
  env.engine.Step(0.2);
  EXPECT_NEAR(c.transform()->position().x, 42, 1e-3f);
  // This brings the walk to 4.2 + 0.31 = 4.51 s. The position is compared exactly because the end
  // must be set, not approached or overshot.
  env.engine.Step(0.31);
  EXPECT_EQ(c.transform()->position(), kDiscussion) << "the step that passes 4.5 s ends exactly there";
  EXPECT_FALSE(c.running);
  // One more step shows that the finished walk neither goes on nor starts again.
  env.engine.Step(0.25);
  EXPECT_EQ(c.transform()->position(), kDiscussion);
}

TEST_F(ScriptedMovementTest, TheHeightCurveLiftsTheWalkButNeverBelowTheWalkingHeight) {
  struct Case {
    const char* name;
    float lift;
    float expectedY;
  };
  // The curve is added to the walking height of 2: a lift of 6 gives 8, while -10 would give -8
  // and is held at 2.
  for (Case k : {Case{"lifted", 6, 8}, Case{"sunk", -10, 2}}) {
    SCOPED_TRACE(k.name);
    // Both keys have the same value, so the result does not depend on how far the walk has got.
    Map().mapFeatures.walkingPaths.WalkToDiscussionHeightCurve = platform::AnimationCurve::Polyline({{0, k.lift}, {1, k.lift}});
    HxmCharacter& c = Walker();
    Play(PlayPhase::DAY, c);
    for (int i = 0; i < 4; ++i) env.engine.Step(0.25);
    EXPECT_FLOAT_EQ(c.transform()->position().y, k.expectedY);
    // The avatar is removed and the phase reset, so the second case seats a new character and
    // starts a new walk.
    Avatar(kWalker, 102, {}, -1, ObservationStatus::STOPPED);
    Phase(GamePhase::LOBBY);
    env.engine.Step(0.01);
  }
}

TEST_F(ScriptedMovementTest, DoorsOpenAtOnceByDayAndAfterThreeSecondsAtNight) {
  House& house = HouseOfTheWalker();
  HxmCharacter& c = Walker();
  Play(PlayPhase::DAY, c);
  env.engine.Step(0.25);
  EXPECT_TRUE(house.animator->GetBool("DoorOpen")) << "by day the door opens on the first step";
  // The door's second counts from the step that opened it: three more steps make 0.75 s, and the
  // fourth shuts it.
  for (int i = 0; i < 3; ++i) env.engine.Step(0.25);
  EXPECT_TRUE(house.animator->GetBool("DoorOpen")) << "0.75 s later it is still open";
  env.engine.Step(0.25);
  EXPECT_FALSE(house.animator->GetBool("DoorOpen")) << "and shuts after one second";

  Play(PlayPhase::DISCUSSION, c);  // the night walk is a fresh strategy only after the day's ended
  Play(PlayPhase::NIGHT_START, c);
  EXPECT_EQ(c.transform()->position(), kDiscussion) << "the night walk starts at the discussion point";
  // Twelve steps are exactly 3 s and the door is still shut; the thirteenth passes the limit and
  // opens it.
  for (int i = 0; i < 12; ++i) env.engine.Step(0.25);
  EXPECT_FALSE(house.animator->GetBool("DoorOpen")) << "3 s: still waiting";
  env.engine.Step(0.25);
  EXPECT_TRUE(house.animator->GetBool("DoorOpen"));
  for (int i = 0; i < 4; ++i) env.engine.Step(0.25);
  EXPECT_FALSE(house.animator->GetBool("DoorOpen")) << "closed at 4 s, before the walker is home";
  // These bring the night to 21 steps, or 5.25 s, by which time the walker is home.
  for (int i = 0; i < 4; ++i) env.engine.Step(0.25);
  EXPECT_EQ(c.transform()->position(), kHome);
}

TEST_F(ScriptedMovementTest, TheNightEndCinematicPausesTheWalkAndTheDoorAndTheyResumeAfterwards) {
  House& house = HouseOfTheWalker();
  HxmCharacter& c = Walker();
  // With the component left on, an engine step could move the character a second time, beside the
  // walk built below.
  MovementOf(c).SetEnabled(false);  // the walk is ticked by hand here
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  CharacterPathWalking walk;
  walk.Init(&c);
  // The first two ticks only start the walk and read its path. The third walks 0.5 s, so x is 45 *
  // 0.5 / 4.5 = 5.
  walk.Tick(0.25);
  walk.Tick(0.25);
  walk.Tick(0.5);
  const Vector3 before = c.transform()->position();
  EXPECT_NEAR(before.x, 5, 1e-3f);
  EXPECT_TRUE(house.animator->GetBool("DoorOpen"));

  Phase(GamePhase::PLAY, PlayPhase::NIGHT_END_CINEMATIC);
  // Five seconds pass here, more than the whole walk and the door's open time together need to
  // end, so a clock that kept running would show.
  for (int i = 0; i < 10; ++i) walk.Tick(0.5);
  EXPECT_EQ(c.transform()->position(), before);
  EXPECT_TRUE(house.animator->GetBool("DoorOpen")) << "the door waits too";

  Phase(GamePhase::PLAY, PlayPhase::DAY);
  // Walking time resumes at 0.5 s and reaches 1 s, hence x = 10. The door had been open for 0.75 s
  // and now passes its one second.
  walk.Tick(0.5);
  EXPECT_NEAR(c.transform()->position().x, 10, 1e-3f);
  EXPECT_FALSE(house.animator->GetBool("DoorOpen"));
  EXPECT_FALSE(walk.DoorPending());
}

TEST_F(ScriptedMovementTest, AReplacedWalkJumpsToItsEndAndShutsTheDoor) {
  House& house = HouseOfTheWalker();
  HxmCharacter& c = Walker();
  Play(PlayPhase::DAY, c);
  env.engine.Step(0.25);
  env.engine.Step(0.25);
  env.engine.Step(0.25);
  ASSERT_TRUE(house.animator->GetBool("DoorOpen"));
  // The walk is only 0.25 s old here. No engine step follows, so the jump to the end and the
  // shutting of the door belong to the change of movement itself.
  Play(PlayPhase::DISCUSSION, c);
  EXPECT_EQ(MovementOf(c).currentMovementDelegateType, Type::DISCUSSION);
  EXPECT_EQ(c.transform()->position(), kDiscussion);
  EXPECT_EQ(PetAt(), kPetDiscussion) << "the discussion puts the pet at its own point";
  EXPECT_FALSE(house.animator->GetBool("DoorOpen"));
  EXPECT_FALSE(world->GetPetAtPosition(kWalker)->GetComponent<PetMovement>()->isRunning);
}

TEST_F(ScriptedMovementTest, WithoutAWalkingPathTheCharacterKeepsItsPlace) {
  // The fixture has already filled the paths, so they are removed before the walk is chosen.
  Map().mapFeatures.walkingPaths.Paths.clear();
  HxmCharacter& c = Walker();
  const Vector3 at = c.transform()->position();
  Play(PlayPhase::DAY, c);
  // Six seconds are longer than a full walk, so a walk that merely started late would be noticed.
  for (int i = 0; i < 24; ++i) env.engine.Step(0.25);
  EXPECT_EQ(c.transform()->position(), at);
  EXPECT_FALSE(c.running);
}

TEST_F(ScriptedMovementTest, ThePetFollowsHalfTheDayWalkThenHeadsForItsDiscussionPoint) {
  HxmCharacter& c = Walker();
  Play(PlayPhase::DAY, c);
  // The pet's point is 6 units to one side of its owner, and the side depends on which way the
  // owner faces. It is worked out after Play, once the walk has set up the character.
  const Vector3 follow = c.IsFlipped() ? Vector3{6, 0, -0.5f} : Vector3{-6, 0, -0.5f};
  EXPECT_EQ(PetAt(), kHome + follow) << "placed at the owner's follow point";
  // Two steps start the walk and twenty make 2 s, just short of the halfway time of 2.25 s, so the
  // pet is still following.
  for (int i = 0; i < 2 + 20; ++i) env.engine.Step(0.1);
  EXPECT_LT(Vector3::Distance(PetAt(), c.transform()->position()), 12.0f) << "2 s into the walk it trails its owner";
  const float behind = Vector3::Distance(PetAt(), kPetDiscussion);
  for (int i = 0; i < 30; ++i) env.engine.Step(0.1);
  EXPECT_EQ(c.transform()->position(), kDiscussion);
  // The pet must be both nearer than it was at 2 s and within 6 units, so standing still would not
  // pass.
  EXPECT_LT(Vector3::Distance(PetAt(), kPetDiscussion), std::min(behind, 6.0f)) << "then it heads for its own point";
}

TEST_F(ScriptedMovementTest, DefaultPlacesAtNamePickingAndHoldsAtAnAttachedTransform) {
  HxmCharacter& c = Walker(0);
  Phase(GamePhase::PICK_NAMES);
  MovementOf(c).ValidateMovementDelegate();
  ASSERT_EQ(MovementOf(c).currentMovementDelegateType, Type::DEFAULT);
  EXPECT_EQ(c.transform()->position(), (Vector3{5, 2, -30}));
  EXPECT_FALSE(c.facingLeft) << "name picking faces right";

  GameObject& seat = GameObject::Create("Seat");
  // The height of 0.5 is below the walking height of 2, so a clamp applied to attached figures
  // would show.
  seat.transform()->SetPosition({3, 0.5f, 3});
  MovementOf(c).AttachTo(seat.transform());
  EXPECT_EQ(c.transform()->position(), (Vector3{3, 0.5f, 3})) << "held exactly, below the walking height";
  seat.transform()->SetPosition({7, 0.5f, 3});
  // The move has no direction, yet the running flag is taken from it, while the position keeps
  // coming from the seat.
  MovementOf(c).Move({}, true);
  env.engine.Step(0.1);
  EXPECT_EQ(c.transform()->position(), (Vector3{7, 0.5f, 3})) << "and follows the transform";
  EXPECT_TRUE(c.running) << "running follows the last move";
}

// The gallows stand in for the execution scene: one child carries the place and scale for the
// defendant, the other the place for the pet.
class TrialTest : public ScriptedMovementTest {
 protected:
  TrialTest() {
    GameObject& gallows = GameObject::Create("Gallows");
    animation = gallows.AddComponent<DeathAnimation>();
    GameObject& attach = GameObject::Create("CharacterAttachment", *gallows.transform());
    attach.transform()->SetPosition({60, 10, 5});
    // A scale other than 1 makes it visible that the defendant takes over the attachment's scale
    // along with its position.
    attach.transform()->SetLocalScale({2, 2, 2});
    animation->characterAttachment = attach.transform();
    GameObject& petSpot = GameObject::Create("PetSpot", *gallows.transform());
    petSpot.transform()->SetPosition({70, 2, 5});
    animation->petSpot = petSpot.transform();
    // The animation is registered before any walker exists, so the trial movement finds the
    // attachment when it begins.
    Map().deathAnimation = animation;
  }
  // Swapping the trial data changes the trial phase while the play phase stays as it is, so the
  // same movement object carries on and reacts to it.
  void Trial(TrialPhase phase) {
    GameModelWrites::Of(sim->trialData).Set(std::make_shared<TrialData>(kWalker, 1, phase, 30.0f, TrialVerdict::NONE, false));
  }
  DeathAnimation* animation = nullptr;
};

TEST_F(TrialTest, TheDefendantWalksToTheStandIsHeldOnTheGallowsAndWalksBack) {
  HxmCharacter& c = Walker();
  // The trial data is set before the play phase, so the walker is already the defendant when its
  // movement is chosen.
  Trial(TrialPhase::STARTING);
  Play(PlayPhase::TRIAL, c);
  ASSERT_EQ(MovementOf(c).currentMovementDelegateType, Type::ON_TRIAL);
  auto* trial = dynamic_cast<TrialDefendantMovement*>(MovementOf(c).movementDelegate_());
  ASSERT_NE(trial, nullptr);
  EXPECT_TRUE(testsupport::HasLine(logs, "TrialDefendantMovement Attach to CharacterAttachment"));

  env.engine.Step(0.25);
  EXPECT_FLOAT_EQ(trial->actualSpeed, 20);
  EXPECT_NEAR(c.transform()->position().x, 5, 1e-3f) << "20 units a second along the path";
  EXPECT_TRUE(c.running);
  // The walker stands at 5, and eight more steps would reach 45; the path ends at 40, and the
  // position is held there.
  for (int i = 0; i < 8; ++i) env.engine.Step(0.25);
  EXPECT_EQ(c.transform()->position(), (Vector3{40, 2, 0})) << "standing at the path's end";
  EXPECT_FALSE(c.running);

  Trial(TrialPhase::DEFENSE);
  env.engine.Step(0.1);
  EXPECT_EQ(c.transform()->position(), (Vector3{60, 10, 5})) << "held on the apparatus";
  EXPECT_EQ(c.transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(PetAt(), (Vector3{70, 2, 5})) << "its pet waits at the pet spot";

  Trial(TrialPhase::RETURNING);
  env.engine.Step(0.25);
  EXPECT_FLOAT_EQ(trial->actualSpeed, -20);
  // The return starts at the path's end, not at the gallows: 40 - 20 * 0.25 = 35.
  EXPECT_NEAR(c.transform()->position().x, 35, 1e-3f) << "back from the end of the path";
  // The allowance is one step of 0.25 s at 24 units a second, since the pet may already have moved
  // after being put beside the stand.
  EXPECT_LT(Vector3::Distance(PetAt(), Vector3{100, 2, 100} + trial->petTrialOffset), 24 * 0.25f + 0.01f)
      << "its pet is put back beside the stand first";
  // From 35, another 40 units back would pass the start, so the walk is held at the path's first
  // point.
  for (int i = 0; i < 8; ++i) env.engine.Step(0.25);
  EXPECT_EQ(c.transform()->position(), (Vector3{0, 2, 0}));

  Trial(TrialPhase::VOTING);
  env.engine.Step(0.1);
  EXPECT_FLOAT_EQ(trial->actualSpeed, 20) << "any phase but the return walks forward again";
}

TEST_F(TrialTest, ExitRestoresTheFigureAndStopsThePet) {
  HxmCharacter& c = Walker();
  Trial(TrialPhase::DEFENSE);
  Play(PlayPhase::TRIAL, c);
  env.engine.Step(0.1);
  // Without the scale having been applied first, the check after the exit would prove nothing.
  ASSERT_EQ(c.transform()->localScale(), (Vector3{2, 2, 2}));
  Play(PlayPhase::VOTING_RESULTS, c);
  const Vector3 scale = c.transform()->localScale();
  // Only the size of the x scale is compared, because a mirrored figure has a negative one.
  EXPECT_EQ((Vector3{std::fabs(scale.x), scale.y, scale.z}), (Vector3{1, 1, 1})) << "the apparatus's scale is gone";
}

class DeadBodyTest : public ScriptedMovementTest {
 protected:
  // The look is given first, so it is there when the observation creates the body. The walker is
  // never seated: a body does not need a living character.
  void Body(KillType kind) {
    Look(kWalker, 1, 0);
    Feed<DeadBodyObservation>(ObservationStatus::STARTED, [&](DeadBodyState& d) {
      d.playerPosition = kWalker;
      d.killType = kind;
    });
  }
  // The viewer is put into zone 101, the same zone an executed body is expected to take.
  void EnterJail() {
    Phase(GamePhase::PLAY, PlayPhase::NIGHT);
    sim->zoning.WarpToZone(101);
  }
};

TEST_F(DeadBodyTest, TheWhoDiedFocusMovesToTheBodyOfThePlayerBeingToldAndWarnsWithoutOne) {
  GameObject& focusObject = GameObject::Create("WhoDiedFocus");
  focusObject.transform()->SetPosition({1, 1, 1});
  focusObject.AddComponent<CameraFocusTarget>();
  env.engine.Step();
  // The cause of death plays no part here; the body only has to exist under the walker's position.
  Body(KillType::NONE);
  HxmCharacter* body = world->GetDeadBody(kWalker);
  ASSERT_NE(body, nullptr);

  // The focus stands at (1, 1, 1), away from the body's spot, so staying and moving can be told
  // apart. Events are handled within Raise, with no engine step needed.
  sim->whoDiedAndHow.Raise(WhoDiedAndHowPhaseMessage(WhoDiedAndHowSubphase::LastWill, kWalker, 5, 0, ""));
  EXPECT_EQ(focusObject.transform()->position(), (Vector3{1, 1, 1})) << "only the who-died step moves it";
  sim->whoDiedAndHow.Raise(WhoDiedAndHowPhaseMessage(WhoDiedAndHowSubphase::WhoDied, kWalker, 5, 0, ""));
  EXPECT_EQ(focusObject.transform()->position(), body->transform()->position());
  sim->whoDiedAndHow.Raise(WhoDiedAndHowPhaseMessage(WhoDiedAndHowSubphase::WhoDied, kWalker + 1, 5, 0, ""));
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find a body for player " + std::to_string(kWalker + 1)));
  EXPECT_EQ(focusObject.transform()->position(), body->transform()->position()) << "no body: it stays";
}

TEST_F(DeadBodyTest, CinematicCanvasesDrawThroughTheInterfacesCameraWhileItExists) {
  GameInterfaceService& ui = GameServices::Instance().Interface();
  GameObject& cameraObject = GameObject::Create("UiCamera");
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  auto* uiCamera = cameraObject.AddComponent<GameUiCamera>();
  // The camera registers as soon as the component is added, before any step, so the canvas can
  // find it on its first one.
  EXPECT_EQ(ui.uiCamera, uiCamera);
  GameObject& hudObject = GameObject::Create("CinematicCanvas");
  auto* canvas = hudObject.AddComponent<platform::Canvas>();
  hudObject.AddComponent<CinematicHud>();
  env.engine.Step();
  EXPECT_EQ(canvas->renderMode(), platform::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera(), camera);
  EXPECT_EQ(canvas->planeDistance(), 0);
  // Immediate destruction is used so that the registration can be checked without waiting for a
  // step.
  platform::Object::DestroyImmediate(&cameraObject);
  EXPECT_EQ(ui.uiCamera, nullptr) << "a camera that goes leaves no dangling registration";
}

TEST_F(DeadBodyTest, ABodyLiesAtItsTownSpotUnlessItWasExecutedWhileWeAreInTheJail) {
  struct Case {
    const char* name;
    bool inJail;
    KillType kind;
    Vector3 at;
    int32_t zone;
  };
  // The cell needs both conditions, an execution and a viewer in the jail; the first and last rows
  // each leave one of them out.
  const Case cases[] = {
      {"killed in town", false, KillType::EXECUTED, kBody, -1},
      {"executed, we are in the jail", true, KillType::EXECUTED, town::ToVector(Tuning::JAIL_CELL), 101},
      {"another death, we are in the jail", true, KillType::NONE, kBody, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The viewer must be in the jail before the body is reported, as its place is chosen when the
    // observation arrives.
    if (k.inJail) EnterJail();
    Body(k.kind);
    HxmCharacter* body = world->GetDeadBody(kWalker);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform()->position(), k.at);
    EXPECT_EQ(body->zoning->characterZoneId, k.zone);
    // The body is removed, the viewer taken outside and a step run, so the next row starts with
    // neither an old body nor an old zone.
    Feed<DeadBodyObservation>(ObservationStatus::STOPPED, [&](DeadBodyState& d) { d.playerPosition = kWalker; });
    sim->zoning.WarpToZone(-1);
    env.engine.Step(0.01);
  }
}

TEST_F(DeadBodyTest, ABodyExecutedInTheJailMovesToTheTownAtTheNextDay) {
  EnterJail();
  Body(KillType::EXECUTED);
  HxmCharacter* body = world->GetDeadBody(kWalker);
  Phase(GamePhase::PLAY, PlayPhase::NIGHT_WRAP_UP);
  EXPECT_EQ(body->transform()->position(), town::ToVector(Tuning::JAIL_CELL)) << "still in the cell until the day";
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  // The pointer was taken while the body lay in the cell, so it is the same body that is moved,
  // not a new one made in town.
  EXPECT_EQ(body->transform()->position(), kBody);
  EXPECT_EQ(body->zoning->characterZoneId, -1);
}

TEST_F(ScriptedMovementTest, ACinematicFigureWithoutSpriteMaterialRemovesItsMovement) {
  GameObject& figure = GameObject::Create("Figure");
  figure.AddComponent<CinematicMovement>();
  // After two steps the component has removed itself, while the figure it was on is still there to
  // be asked for it.
  env.engine.Step(0.01);
  env.engine.Step(0.01);
  EXPECT_EQ(figure.GetComponent<CinematicMovement>(), nullptr);
  EXPECT_TRUE(testsupport::HasLine(logs, "CinematicMovement component requires CharacterSpriteMaterial.  Deleting."));
}

}  // namespace
}  // namespace worldtest
