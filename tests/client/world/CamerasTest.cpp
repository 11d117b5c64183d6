// Which virtual camera the town shows for each state of the game, how the rig blends and what
// a camera going live switches, the follower's path ring, how each view frames the town, and
// the town's list of views.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CameraService.h"
#include "client/game/CharacterLayering.h"
#include "client/world/cameras/CameraFraming.h"
#include "client/world/cameras/CameraSettings.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/cameras/CharacterFollower.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cameras/TownCameras.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "rules/records/TrialRecords.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using D = DefaultCameraState;

// Checks the path from the state of the game to what the screen shows: Choose turns a state into a
// camera index, the camera list raises that camera's priority, and the brain then blends to it and
// applies its layers and sorting mode. The choice is tested as a table of plain values, the rig on
// 13 bare cameras, and the framings by projecting points of the town and the room to pixels. The
// last test builds the town's own list and ties the indices to names. Layering mode and the death
// animation lookup are shared by the whole process, so tests that change them put them back.
TrialData Trial(TrialPhase phase, int32_t prosecutor = -1) {
  TrialData t;
  // The seat whose look and death animation the trial camera test feeds in.
  t.defendantPosition = 3;
  t.prosecutorPosition = prosecutor;
  t.trialPhase = phase;
  return t;
}

TEST(CameraChoice, EveryPhaseTrialWhoDiedAndZoneCaseHasItsCamera) {
  // The states below keep pointers to these, so they must live until the loop over the cases is
  // done.
  const TrialData starting = Trial(TrialPhase::STARTING), preDefense = Trial(TrialPhase::PRE_DEFENSE),
                  returning = Trial(TrialPhase::RETURNING), defense = Trial(TrialPhase::DEFENSE),
                  prosecutionStarting = Trial(TrialPhase::STARTING, 4),
                  hangmanStarting = Trial(TrialPhase::STARTING, TrialData::HangmanProsecutor);
  // The starting point of the table: the lobby with a character, no trial, zone -1 for outside,
  // own house 2 and trial camera 5. The values go by position, so the order of the fields in
  // CameraChoiceState matters here.
  const CameraChoiceState lobby{GamePhase::LOBBY, PlayPhase::NONE, false, true, false, WhoDiedAndHowSubphase::None, nullptr, -1, 2, 5};
  // Changes a copy, so no row can affect another.
  const auto with = [&](auto change) {
    CameraChoiceState s = lobby;
    change(s);
    return s;
  };
  const auto play = [&](PlayPhase phase, auto change) {
    return with([&](CameraChoiceState& s) {
      s.gamePhase = GamePhase::PLAY;
      s.playPhase = phase;
      change(s);
    });
  };
  const auto none = [](CameraChoiceState&) {};
  // An empty `camera` means the view stays as it is, which is not the same as choosing the outside
  // camera. `warp` is expected only where the player has no character and the view falls back to
  // the dead state's camera.
  struct Case {
    const char* what;
    CameraChoiceState state;
    std::optional<int> camera;
    bool warp = false;
  };
  // The rows also fix which rule wins. Name picking, role reveal and the who-died phases come
  // before the check for a missing character. A ghost by day gets its zone's camera, not the
  // phase's. With a prosecutor, a trial that is only starting already uses the death animation's
  // camera, while an ordinary one shows the walk to the stand.
  const Case cases[] = {
      {"lobby outside", lobby, D::OutsideZone},
      {"lobby in my house", with([](auto& s) { s.zone = 2; }), D::MyHouseZone},
      {"lobby in another house", with([](auto& s) { s.zone = 7; }), D::YourHouseZone},
      {"lobby in the jail", with([](auto& s) { s.zone = 101; }), D::JailZone},
      {"an unknown negative zone changes nothing", with([](auto& s) { s.zone = -4; }), std::nullopt},
      {"first ranked lobby", with([](auto& s) { s.firstRankedLobby = true; }), D::PickNamesCamera},
      {"name picking", with([](auto& s) { s.gamePhase = GamePhase::PICK_NAMES; }), D::PickNamesCamera},
      {"role reveal, even without a character",
       with([](auto& s) { s.gamePhase = GamePhase::ROLE_REVEAL, s.hasMainCharacter = false; }), D::PickNamesCamera},
      {"lobby without a character", with([](auto& s) { s.hasMainCharacter = false; }), D::MainDeadState, true},
      {"results in my house", with([](auto& s) { s.gamePhase = GamePhase::RESULTS, s.zone = 2; }), D::MyHouseZone},
      {"who died", play(PlayPhase::WHO_DIED_AND_HOW, none), D::WhoDiedCamera},
      {"who died after the trial", play(PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW, none), D::WhoDiedCamera},
      {"who died: the next one keeps the view",
       play(PlayPhase::WHO_DIED_AND_HOW, [](auto& s) { s.whoDied = WhoDiedAndHowSubphase::Next; }), std::nullopt},
      {"trial: walking up", play(PlayPhase::TRIAL, [&](auto& s) { s.trial = &starting; }), D::TrialStartingCamera},
      {"trial: pre-defence", play(PlayPhase::TRIAL, [&](auto& s) { s.trial = &preDefense; }), D::TrialStartingCamera},
      {"trial: walking back", play(PlayPhase::TRIAL, [&](auto& s) { s.trial = &returning; }), D::TrialStartingCamera},
      {"trial: defence at the death animation's camera",
       play(PlayPhase::TRIAL, [&](auto& s) { s.trial = &defense, s.trialCamera = 12; }), 12},
      {"prosecution: the death animation's camera from the start",
       play(PlayPhase::TRIAL, [&](auto& s) { s.trial = &prosecutionStarting, s.trialCamera = 11; }), 11},
      {"hangman: likewise", play(PlayPhase::TRIAL, [&](auto& s) { s.trial = &hangmanStarting; }), D::TrialInProgressCamera},
      {"day", play(PlayPhase::DAY, none), D::DayStartCamera},
      {"first day", play(PlayPhase::FIRST_DAY, none), D::DayStartCamera},
      {"night start", play(PlayPhase::NIGHT_START, none), D::DayStartCamera},
      {"discussion", play(PlayPhase::DISCUSSION, none), D::DiscussionCamera},
      {"voting", play(PlayPhase::VOTING, none), D::DiscussionCamera},
      {"tribunal", play(PlayPhase::TRIBUNAL, none), D::DiscussionCamera},
      {"night in my house", play(PlayPhase::NIGHT, [](auto& s) { s.zone = 2; }), D::MyHouseZone},
      {"night in the jail", play(PlayPhase::NIGHT, [](auto& s) { s.zone = 101; }), D::JailZone},
      {"a ghost by day sees its zone", play(PlayPhase::DAY, [](auto& s) { s.mainIsGhost = true, s.zone = 6; }), D::YourHouseZone},
      {"a ghost in discussion too", play(PlayPhase::DISCUSSION, [](auto& s) { s.mainIsGhost = true; }), D::OutsideZone},
      {"no character in play", play(PlayPhase::DISCUSSION, [](auto& s) { s.hasMainCharacter = false; }), D::MainDeadState, true},
      {"no character still sees who died", play(PlayPhase::WHO_DIED_AND_HOW, [](auto& s) { s.hasMainCharacter = false; }),
       D::WhoDiedCamera},
  };
  const DefaultCameraState defaults;
  // The loop compares with EXPECT and names the row, so one wrong row does not hide the others.
  for (const Case& c : cases) {
    const CameraChoice choice = D::Choose(c.state, defaults.discussionCamPhases);
    EXPECT_EQ(choice.camera, c.camera) << c.what;
    EXPECT_EQ(choice.warpOutside, c.warp) << c.what;
  }
}

class CameraRigTest : public worldtest::WorldFixture {
 protected:
  CameraRigTest() {
    GameObject& list = GameObject::Create("Cameras");
    cameras = list.AddComponent<CinecamCameraList>();
    // 13 cameras cover indices 0 to 12, the same number as the town's own list has. All start at
    // priority 0, so none counts as live until SetActiveCamera picks one.
    for (int i = 0; i < 13; ++i) {
      GameObject& object = GameObject::Create("VCam" + std::to_string(i), *list.transform());
      auto* camera = object.AddComponent<platform::VirtualCamera>();
      camera->SetPriority(0);
      cameras->CameraList.emplace_back(camera);
    }
  }
  // The layering mode is static and outlives the fixture; a test that left it on ZHeight would
  // change the sorting in the next one.
  ~CameraRigTest() override { CharacterLayering::SetLayeringMode(CharacterLayering::Mode::Default); }
  // The index of the camera with a priority above 0, or -1 when there is none. Two at once are
  // reported as a failure, because the view would then depend on how the brain breaks the tie.
  int Live() const {
    int live = -1;
    for (size_t i = 0; i < cameras->CameraList.size(); ++i)
      if (cameras->CameraList[i]->priority() > 0) {
        EXPECT_EQ(live, -1) << "one camera at a time";
        live = static_cast<int>(i);
      }
    return live;
  }

  CinecamCameraList* cameras = nullptr;
};

TEST_F(CameraRigTest, TheViewFollowsTheGameAndLosingTheCharacterWarpsOutside) {
  Me(2);
  Phase(GamePhase::LOBBY);
  Seat(2, 100, 0);
  auto* state = GameObject::Create("CameraState").AddComponent<DefaultCameraState>();
  state->cameraList = cameras;
  env.engine.Step();
  EXPECT_EQ(Live(), D::OutsideZone);
  // The local player sits at position 2, so zone 2 is their own house. The camera changes inside
  // the warp and inside the phase change; no step is needed.
  sim->zoning.WarpToZone(2);
  EXPECT_EQ(Live(), D::MyHouseZone);
  Phase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(Live(), D::DiscussionCamera);
  EXPECT_TRUE(testsupport::HasLine(logs, "Default Camera State 6"));

  // An index past the end must not touch memory outside the list, and the old camera is still
  // switched off: the cameras are all lowered even when none is raised.
  cameras->SetActiveCamera(99, 1);
  EXPECT_EQ(Live(), -1) << "an index outside the list leaves every camera at 0";

  // STOPPED takes the character away. The view must move to the dead state's camera, and the zone
  // must go back to -1, or the player would keep looking into the house they stood in.
  Avatar(2, 100, {0, 0, 0}, -1, ObservationStatus::STOPPED);
  env.engine.Step();
  EXPECT_EQ(Live(), D::MainDeadState);
  EXPECT_EQ(sim->zoning.zoneId, -1) << "the view goes outside with the character";
}

TEST_F(CameraRigTest, ADefendantWithoutAKnownDeathAnimationIsWatchedFromTheDefaultDistance) {
  auto& lookup = DefaultCameraState::DeathAnimationCamera();
  // The lookup is one function shared by the process, so it is saved here and put back at the end.
  // The checks in between are all EXPECTs, which do not leave the test early, so the restore is
  // reached even when one fails.
  const auto saved = lookup;
  lookup = [](int32_t id) -> std::optional<int> {
    if (id == 0) return 11;  // the map's default one
    return std::nullopt;
  };
  // Seat 3 is known but has no death animation chosen, which is looked up as id 0 and gives 11.
  Look(3, 0, 0);
  EXPECT_EQ(DefaultCameraState::GetTrialCamera(Trial(TrialPhase::DEFENSE)), 11) << "no animation chosen: the map's";
  // 42 is an id the lookup does not know: the camera falls back to 5 and the id is logged.
  Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [](PlayerCustomizationSelections& d) {
    d.playerPosition = 3;
    d.deathAnimation = 42;
  });
  EXPECT_EQ(DefaultCameraState::GetTrialCamera(Trial(TrialPhase::DEFENSE)), 5);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find death animation with ID 42"));
  // A trial with no defendant filled in ends at the same fallback.
  TrialData nobody;
  EXPECT_EQ(DefaultCameraState::GetTrialCamera(nobody), 5);
  lookup = saved;
}

TEST_F(CameraRigTest, BlendsPreferTheListedSourceThenTheExitThenTheStandardBlend) {
  // The times serve as labels: every blend in this test has a different one, so the time that
  // comes back tells which blend was picked.
  const auto blend = [](float time) {
    platform::CameraBlendDefinition b;
    b.style = platform::CameraBlendDefinition::Style::Linear;
    b.time = time;
    return b;
  };
  platform::VirtualCamera* house = cameras->CameraList[1].Get();
  platform::VirtualCamera* discussion = cameras->CameraList[6].Get();
  platform::VirtualCamera* bare = cameras->CameraList[0].Get();
  auto* houseSettings = house->gameObject()->AddComponent<CameraBlendSettings>();
  houseSettings->cameraTag = CameraTag::MyHouse;
  auto* discussionSettings = discussion->gameObject()->AddComponent<CameraBlendSettings>();
  discussionSettings->cameraTag = CameraTag::Lobby;
  discussionSettings->standardBlend = blend(3);
  // The matching entry stands second. Getting 1 and not 7 shows that the source's tag is compared,
  // not just the first entry taken.
  discussionSettings->preferredBlends = {{CameraTag::YourHouse, blend(7)}, {CameraTag::MyHouse, blend(1)}};
  const platform::CameraBlendDefinition fallback = blend(9);
  const platform::CameraBrain& brain = *GameObject::Create("Brain").AddComponent<platform::CameraBrain>();
  const auto pick = [&](const platform::VirtualCamera* from, const platform::VirtualCamera* to) {
    return Cerebro::CerebroBlendDelegate(from, to, fallback, brain).time;
  };
  EXPECT_EQ(pick(house, discussion), 1) << "the preferred blend from MyHouse";
  houseSettings->cameraTag = CameraTag::MyPathway;
  EXPECT_EQ(pick(house, discussion), 3) << "no preferred blend from MyPathway: the standard one";
  house->gameObject()->AddComponent<CameraExitBlendSettings>()->blendDefinition = blend(5);
  EXPECT_EQ(pick(house, discussion), 5) << "the exit blend comes before the standard one";
  houseSettings->cameraTag = CameraTag::MyHouse;
  EXPECT_EQ(pick(house, discussion), 1) << "but not before a preferred one";
  // The bare camera has no settings and so no tag to match, which leaves the target's standard
  // blend.
  EXPECT_EQ(pick(bare, discussion), 3);
  EXPECT_EQ(pick(bare, house), 0.0f + houseSettings->standardBlend.time);
  // The standard blend of the camera being left does not count: `discussion` has one of 3, and
  // still the default of 9 is used.
  EXPECT_EQ(pick(discussion, bare), 9) << "nothing on either side: the brain's default";
  EXPECT_EQ(pick(nullptr, bare), 9);
}

TEST_F(CameraRigTest, ACameraGoingLiveAppliesItsCullingProfileAndSortingMode) {
  GameObject& main = GameObject::Create("Main Camera");
  auto* camera = main.AddComponent<platform::Camera>();
  // A cut finishes the switch in a single step; with a blend the checks after Step() would look at
  // a camera still on its way.
  main.AddComponent<platform::CameraBrain>()->defaultBlend.style = platform::CameraBlendDefinition::Style::Cut;
  auto* cerebro = main.AddComponent<Cerebro>();
  cerebro->defaultCullingProfile = CullingProfile::Outside;
  platform::VirtualCamera* outside = cameras->CameraList[0].Get();
  platform::VirtualCamera* house = cameras->CameraList[1].Get();
  outside->gameObject()->AddComponent<HxmVirtualCamera>()->cullingProfile = CullingProfile::Outside;
  house->gameObject()->AddComponent<HxmVirtualCamera>()->cullingProfile = CullingProfile::MyHouse;
  house->gameObject()->AddComponent<CameraSpriteLayeringSetting>()->LayeringMode = CharacterLayering::Mode::ZHeight;
  // The culling mask holds one bit for each layer, and the bit of a layer is 1 shifted by its
  // number.
  const auto draws = [&](int layer) { return (camera->cullingMask() & (1u << layer)) != 0; };

  cameras->SetActiveCamera(0, 1);
  env.engine.Step();
  EXPECT_EQ(cerebro->currentlyActiveCamera.Get(), outside);
  EXPECT_TRUE(draws(Layers::OutsideLayer));
  EXPECT_FALSE(draws(Layers::MyHouseLayer));
  EXPECT_EQ(CharacterLayering::mode(), CharacterLayering::Mode::Default);

  cameras->SetActiveCamera(1, 1);
  env.engine.Step();
  EXPECT_EQ(cerebro->currentlyActiveCamera.Get(), house);
  EXPECT_TRUE(draws(Layers::MyHouseLayer));
  EXPECT_FALSE(draws(Layers::OutsideLayer));
  EXPECT_EQ(CharacterLayering::mode(), CharacterLayering::Mode::ZHeight);

  // No culling settings: the layers stay, with a warning; the sorting mode goes back.
  cameras->SetActiveCamera(6, 1);
  env.engine.Step();
  // The house's layers are left over from the camera before. Only the culling is kept that way;
  // the sorting mode does not stay at ZHeight but returns to Default.
  EXPECT_TRUE(draws(Layers::MyHouseLayer));
  EXPECT_TRUE(testsupport::HasLine(logs, "Camera Activated:: Camera VCam6 has no culling settings"));
  EXPECT_EQ(CharacterLayering::mode(), CharacterLayering::Mode::Default);
}

TEST(CharacterFollowBuffer, PositionsSnapToHalvesAndTheAimTrailsOnceTheRingIsFull) {
  struct Case {
    Vector3 in, out;
  };
  // Worked in halves: 1.25 is 2.5 halves and goes to the even 2, which is 1; -0.75 is -1.5 halves
  // and goes to -2, which is -1. Values between, such as 0.3 with 0.6 halves, go to the nearest,
  // here 0.5.
  const Case snaps[] = {
      {{1.25f, 0, -0.75f}, {1, 0, -1}},   // halves of a cell go to the even neighbour
      {{0.3f, 2.2f, 0.8f}, {0.5f, 2, 1}},
      {{-0.25f, 0.75f, 1.74f}, {0, 1, 1.5f}},
  };
  for (const Case& c : snaps) {
    CharacterFollowBuffer ring;
    ring.RecordPosition(c.in);
    EXPECT_EQ(ring.Front(), c.out) << c.in.x << " " << c.in.y << " " << c.in.z;
  }

  CharacterFollowBuffer ring;
  // Seven entries, one short of the eight the ring holds, so the follow position is still the
  // latest one.
  for (int i = 0; i < 7; ++i) {
    ring.RecordPosition({static_cast<float>(i), 0, 0});
    EXPECT_EQ(ring.GetFollowPosition(), (Vector3{static_cast<float>(i), 0, 0})) << "the newest until there are eight";
  }
  // The eighth entry fills the ring, and the aim jumps from the newest position to the mean of the
  // three oldest: (0 + 1 + 2) / 3 = 1.
  ring.RecordPosition({7, 0, 0});
  EXPECT_EQ(ring.GetFollowPosition(), (Vector3{1, 0, 0})) << "the mean of 2, 1 and 0";
  // Position 0 is pushed out, so the oldest three are now 1, 2 and 3 with a mean of 2, and the
  // count stays at eight.
  ring.RecordPosition({8, 0, 0});
  EXPECT_EQ(ring.GetFollowPosition(), (Vector3{2, 0, 0}));
  EXPECT_EQ(ring.count(), 8);
  ring.RecordPosition({8, 0, 0});
  EXPECT_EQ(ring.GetVector(-1), (Vector3{8, 0, 0})) << "duplicates take entries of their own";
  // Leaves a single entry, so the ring is no longer full and the follow position is the newest
  // again.
  ring.Reset({4, 4, 4});
  EXPECT_EQ(ring.count(), 1);
  EXPECT_EQ(ring.GetFollowPosition(), (Vector3{4, 4, 4}));
}

class FollowerTest : public worldtest::WorldFixture {};

TEST_F(FollowerTest, AFarFollowerJumpsOntoTheCharacterAndANearOneWalksBehindIt) {
  Me(0);
  Phase(GamePhase::LOBBY);
  Seat(0, 100, 0, 0, {0, 0, 0});
  HxmCharacter* character = At(0);
  auto* follower = GameObject::Create("Follower").AddComponent<CharacterFollowingBehavior>();
  env.engine.Step();
  // 40 units away is 1600 squared, well over 500, so one call puts the follower on the character
  // with no smoothing.
  follower->transform()->SetPosition({40, 0, 0});
  follower->FollowCharacter(character);
  EXPECT_EQ(follower->transform()->position(), character->transform()->position()) << "beyond sqrt(500): onto the character";

  // Starts from the character's own place at x = 0. The character faces right, so the point behind
  // it has a negative x, and one smoothed call covers only part of the way there.
  follower->WarpToCharacter(*character);
  follower->FollowCharacter(character);
  const Vector3 behind = follower->transform()->position();
  EXPECT_LT(behind.x, 0) << "walking towards the point behind a character facing right";
  EXPECT_GT(behind.x, -6) << "smoothed, not placed";
  // With nobody to follow the leftover speed is dropped, so it cannot carry over into the next
  // character followed.
  follower->FollowCharacter(nullptr);
  EXPECT_EQ(follower->followVelocity, (Vector3{}));
}


// Each view of the town seen through the main camera at that view's framing, on the desktop
// window and on a phone's screen, with the local player standing at the anchor.
class CameraFramingTest : public ::testing::Test {
 protected:
  // Screen points in pixels, with y counted up from the lower edge: a larger y is higher on the
  // screen.
  struct Seen {
    Vector3 feet, head, wallLeft, wallRight;
  };
  Seen Look(size_t index, int width, int height) {
    // The size is set before any projection, because the camera's pixels depend on it.
    screen.SetScreen(width, height);
    const CameraFraming framing = CameraFramings::ForCamera(index);
    // Away from the origin on purpose, so a framing that ignored its anchor would miss the figure.
    const Vector3 anchor{12, 0, -20};
    eye.transform()->SetPosition(anchor + framing.offset);
    eye.transform()->SetRotation(platform::Quaternion::Euler(framing.pitchDegrees, 0, 0));
    camera->SetOrthographicSize(framing.orthographicSize);
    // A figure stands upright, FigureSize::kHeight tall; the town's walls stand 86 units apart.
    return {camera->WorldToScreenPoint(anchor), camera->WorldToScreenPoint(anchor + Vector3::Up() * FigureSize::kHeight),
            camera->WorldToScreenPoint({-43, 0, anchor.z}), camera->WorldToScreenPoint({43, 0, anchor.z})};
  }

  testsupport::EngineScope env;
  platform::input::ScriptedInputSource screen;
  // Makes `screen` the current input source for as long as the fixture lives. It refers to
  // `screen` and is declared after it, so it also ends before it.
  platform::input::CurrentInputScope inputScope{screen};
  GameObject& eye = GameObject::Create("Main Camera");
  platform::Camera* camera = eye.AddComponent<platform::Camera>();
};

TEST_F(CameraFramingTest, TheViewsAroundThePlayerShowItAboveTheChatAtASizeThatReadsAndTheTownAcrossTheScreen) {
  const struct {
    int width, height;
  } screens[] = {{1280, 800}, {1334, 750}, {1024, 640}};
  for (const size_t index : {D::OutsideZone, D::MyHouseZone, D::YourHouseZone, D::MainDeadState, D::DiscussionCamera,
                             D::DayStartCamera, D::PickNamesCamera, D::JailZone}) {
    for (const auto& s : screens) {
      SCOPED_TRACE("camera " + std::to_string(index) + " on " + std::to_string(s.width) + "x" + std::to_string(s.height));
      const Seen seen = Look(static_cast<size_t>(index), s.width, s.height);
      // The anchor stands at x = 12 and the camera only tilts up and down, so this holds only
      // while the framing's offset has no sideways part.
      EXPECT_NEAR(seen.feet.x, s.width / 2.0f, 1);
      // The chat box and the dock take the lower middle: the figure stands above the middle,
      // whole.
      EXPECT_GT(seen.feet.y, s.height * 0.55f);
      EXPECT_LT(seen.head.y, s.height);
      // A figure reads at a fourteenth of the screen's height (57 pixels of 800) with its name
      // above it, while the houses around it still show whole.
      EXPECT_GE(seen.head.y - seen.feet.y, s.height / 14.0f);
      // The town is no island in the middle of the screen; name picking steps back to show
      // the whole ring of houses.
      const float townShare = index == D::PickNamesCamera ? 0.4f : 0.5f;
      EXPECT_GE(seen.wallRight.x - seen.wallLeft.x, s.width * townShare);
    }
  }
}

TEST_F(CameraFramingTest, TheTrialCamerasStepBackInTurnAndEveryCameraOfTheListHasAFraming) {
  // A larger orthographic size takes in more of the town, so strictly growing sizes are what
  // stepping back means here.
  EXPECT_LT(CameraFramings::ForCamera(D::TrialInProgressCamera).orthographicSize,
            CameraFramings::ForCamera(D::TrialInProgressFurtherBackCamera).orthographicSize);
  EXPECT_LT(CameraFramings::ForCamera(D::TrialInProgressFurtherBackCamera).orthographicSize,
            CameraFramings::ForCamera(12).orthographicSize);
  for (size_t index = 0; index < 13; ++index) {
    const Seen seen = Look(index, 1280, 800);
    // Every view looks down on the town with the anchor in sight.
    EXPECT_LT(CameraFramings::ForCamera(index).pitchDegrees, 0) << index;
    EXPECT_GT(seen.feet.y, 0) << index;
    EXPECT_LT(seen.feet.y, 800) << index;
  }
}

// A room's close camera on the desktop windows and on phones up to the widest: every pixel along
// the screen's edges lands on the room's floor or its back wall, never past its front, over the
// wall or beside it, where nothing is drawn but the cleared window; the character standing at
// the room's origin shows above the chat box at a size that reads, under the back wall's
// pictures.
TEST_F(CameraFramingTest, TheRoomsCloseCameraSeesOnlyFloorAndWallToTheScreensEdgesAndTheCharacterAboveTheChat) {
  using R = RoomShell;
  const CameraFraming framing = R::View();
  // The character stands at the room's origin, so the offset is already the camera's position and
  // no anchor is added.
  eye.transform()->SetPosition(framing.offset);
  eye.transform()->SetRotation(platform::Quaternion::Euler(framing.pitchDegrees, 0, 0));
  camera->SetOrthographicSize(framing.orthographicSize);
  const struct {
    int width, height;
  } screens[] = {{1024, 768}, {1280, 800}, {1280, 720}, {1334, 750}, {2200, 1000}};
  for (const auto& s : screens) {
    screen.SetScreen(s.width, s.height);
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Vector3 feet = camera->WorldToScreenPoint({0, 0, 0});
    const Vector3 head = camera->WorldToScreenPoint({0, FigureSize::kHeight, 0});
    EXPECT_NEAR(feet.x, s.width / 2.0f, 1);
    EXPECT_GT(feet.y, s.height * 0.55f) << "the chat box and the dock take the lower middle";
    EXPECT_GE(head.y - feet.y, s.height / 14.0f) << "the figure reads";
    const Vector3 picture = camera->WorldToScreenPoint({0, 14, R::kBack + 1});
    EXPECT_LT(picture.y, s.height) << "the back wall's middle picture is in view";
    // The last pixel has the number of the width less one: 1023 on a screen 1024 wide.
    const float w = static_cast<float>(s.width) - 1, h = static_cast<float>(s.height) - 1;
    // The four corners and the middle of each edge.
    for (const platform::Vector2 at : {platform::Vector2{0, 0}, {w / 2, 0}, {w, 0}, {0, h / 2}, {w, h / 2}, {0, h}, {w / 2, h}, {w, h}}) {
      SCOPED_TRACE("at " + std::to_string(at.x) + "," + std::to_string(at.y));
      const platform::Ray ray = camera->ScreenPointToRay(at);
      // An ASSERT, because the distance to the floor below is divided by this component; a level
      // ray would never meet the floor.
      ASSERT_LT(ray.direction.y, 0) << "the view looks down";
      // The back wall's face first; a ray that meets its plane below the floor met the floor.
      const Vector3 onWall = ray.GetPoint((R::kBack - ray.origin.z) / ray.direction.z);
      if (onWall.y >= 0) {
        EXPECT_LE(onWall.y, R::kWallHeight) << "the view rises over the back wall";
        EXPECT_LE(std::abs(onWall.x), R::kShellHalfWidth) << "the view runs past the wall's side";
        continue;
      }
      // The same idea for y = 0: from a height of 20 with a y direction of -0.5 the distance is
      // 40, since 20 - 40 * 0.5 = 0.
      const Vector3 onFloor = ray.GetPoint(-ray.origin.y / ray.direction.y);
      EXPECT_LE(onFloor.z, R::kApronFront) << "the view runs past the room's front";
      EXPECT_LE(std::abs(onFloor.x), R::kShellHalfWidth) << "the view runs past the room's side";
    }
  }
}

// The town's own list: the camera at each index the choice names is the view of that name,
// drawing its zone's layers; the death animations' distances index the trial cameras; only
// the who-died view aims at something, the focus that goes to the body being told.
TEST(TownCameraList, EachViewTheChoiceNamesStandsAtItsIndexWithItsZonesLayers) {
  testsupport::EngineScope env;
  GameObject& anchor = GameObject::Create("Anchor");
  BuildCameraList(*anchor.transform());
  auto* list = anchor.GetComponentInChildren<CinecamCameraList>();
  ASSERT_NE(list, nullptr);
  auto* state = list->GetComponent<DefaultCameraState>();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->cameraList.Get(), list);
  // The trial views at the death animations' distances take their index from DeathAnimationCamera,
  // so a change to that enum that no longer fits the list shows up here.
  const struct {
    int index;
    const char* name;
    CullingProfile profile;
  } views[] = {
      {D::OutsideZone, "VCam_Outside", CullingProfile::Outside},
      {D::MyHouseZone, "VCam_MyHouse", CullingProfile::MyHouse},
      {D::YourHouseZone, "VCam_YourHouse", CullingProfile::YourHouse},
      {D::MainDeadState, "VCam_MainDead", CullingProfile::Outside},
      {D::TrialStartingCamera, "VCam_TrialStarting", CullingProfile::Outside},
      {static_cast<int>(DeathAnimationCamera::DEFAULT), "VCam_TrialInProgress", CullingProfile::Outside},
      {D::DiscussionCamera, "VCam_Discussion", CullingProfile::Outside},
      {D::WhoDiedCamera, "VCam_WhoDied", CullingProfile::Outside},
      {D::DayStartCamera, "VCam_DayStart", CullingProfile::Outside},
      {D::PickNamesCamera, "VCam_PickNames", CullingProfile::Outside},
      {D::JailZone, "VCam_Jail", CullingProfile::Jail},
      {static_cast<int>(DeathAnimationCamera::FURTHER_BACK), "VCam_TrialFurtherBack", CullingProfile::Outside},
      {static_cast<int>(DeathAnimationCamera::EVEN_FURTHER_BACK), "VCam_TrialEvenFurtherBack", CullingProfile::Outside},
  };
  // Equal lengths, together with the names below, mean that no index is left out: two rows with
  // the same index would expect two names of one camera.
  ASSERT_EQ(list->CameraList.size(), std::size(views));
  for (const auto& view : views) {
    SCOPED_TRACE(view.name);
    platform::VirtualCamera* camera = list->CameraList[static_cast<size_t>(view.index)].Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), view.name);
    auto* culling = camera->GetComponent<HxmVirtualCamera>();
    ASSERT_NE(culling, nullptr);
    EXPECT_EQ(culling->cullingProfile, view.profile);
    // Raising one of them is the work of the choice. A camera built with a priority of its own
    // would compete with the one chosen.
    EXPECT_EQ(camera->priority(), 0) << "none is live before the choice";
    EXPECT_EQ(camera->lens.orthographicSize, CameraFramings::ForCamera(static_cast<size_t>(view.index)).orthographicSize);
    platform::Transform* aim = camera->lookAt.Get();
    // The other views must have no aim, since a target would turn the camera away from the pitch
    // its framing sets.
    if (view.index == D::WhoDiedCamera) {
      ASSERT_NE(aim, nullptr);
      EXPECT_NE(aim->GetComponent<CameraFocusTarget>(), nullptr);
    } else {
      EXPECT_EQ(aim, nullptr);
    }
  }
}

}  // namespace
