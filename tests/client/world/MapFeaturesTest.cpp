// The map's components: the sky by daytime and changer, props and sounds on the server's map
// triggers, the who-died camera state, materials by map, the town's tint fading by phase and
// cinematic, and the line-plane geometry.

#include <gtest/gtest.h>

#include <set>

#include "client/game/GameModelWrites.h"
#include "client/game/MapService.h"
#include "client/game/GameServices.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/AnimatorStateController.h"
#include "client/world/map/LineOfSightUtilities.h"
#include "client/world/map/MapComponents.h"
#include "client/world/map/ShaderColors.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "protocol/game/EventMessages.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

// Drives the map's components from the game side, with daytime observations, map triggers, phases
// and cinematics, and reads the outcome from animator states, play counts, materials and shader
// colours. Components get an engine step after they are added, before the tests rely on their
// reactions; later game events mostly act at once, while fades need running time. The map service
// is shared through a singleton, so the sky and tint tests register null when they finish. The
// geometry test at the end uses no game state.
class MapFeaturesTest : public worldtest::WorldFixture {
 protected:
  // Gives the object an animator with an integer State parameter and the controller over it. Tests
  // read GetState on the result to see what a map component asked for.
  AnimatorStateController* States(GameObject& object) {
    AnimatorControllerBuilder("Map").Int("State").State("Idle").AddTo(object);
    return object.AddComponent<AnimatorStateController>();
  }
  void Daytime(DaytimeType type) {
    Feed<DaytimeObservation>(ObservationStatus::UPDATED, [&](DaytimeState& d) { d.daytimeType = type; });
  }
  // Hands over the complete set each time, so a trigger left out of the next call counts as
  // removed.
  void Triggers(std::set<MapTriggerType> triggers) { GameModelWrites::Of(sim->mapTriggers).Set(triggers); }
};

TEST_F(MapFeaturesTest, TheSkyFollowsTheDaytimeUnlessAChangerHoldsIt) {
  GameObject& sky = GameObject::Create("Sky");
  auto* skybox = sky.AddComponent<GameSkybox>();
  GameObject& bare = GameObject::Create("BareSky");
  auto* bareSky = bare.AddComponent<GameSkybox>();
  bareSky->skyboxController = bare.AddComponent<SkyboxController>();
  GameObject& controllerObject = GameObject::Create("SkyController", *sky.transform());
  auto* controller = controllerObject.AddComponent<SkyboxController>();
  AnimatorStateController* states = States(controllerObject);
  skybox->skyboxController = controller;
  // Two skybox components exist in this test, so the one the map service holds is named
  // explicitly.
  GameServices::Instance().Map().RegisterSkybox(skybox);
  Daytime(DaytimeType::DAY);
  env.engine.Step();
  EXPECT_EQ(states->GetState(), 0);
  Daytime(DaytimeType::NIGHT);
  // No engine step comes between the observation and this check: the sky reacts to the update
  // itself.
  EXPECT_EQ(states->GetState(), 1);
  bareSky->ValidateSkybox();  // no state controller: nothing to do, and no crash

  GameObject& changerObject = GameObject::Create("Changer");
  auto* changer = changerObject.AddComponent<SkyboxChanger>();
  changer->daytimeType = DaytimeType::DAY;
  env.engine.Step();
  EXPECT_EQ(states->GetState(), 0) << "the changer keeps the day sky at night";
  // No new daytime is fed after the changer goes, so the sky has to return to the night it was
  // last told about.
  platform::Object::Destroy(&changerObject);
  env.engine.Step();
  EXPECT_EQ(states->GetState(), 1);

  // The two fades reach the sky materials every frame.
  controller->Skybox0_D = std::make_shared<platform::render::Material>("Day", platform::render::MaterialKind::Unlit);
  controller->Skybox0_N = std::make_shared<platform::render::Material>("Night", platform::render::MaterialKind::Unlit);
  // The two values differ so that a mix-up of the day and night materials would show.
  controller->Fade = 0.25f;
  controller->NightFade = 0.75f;
  env.engine.Step();
  EXPECT_FLOAT_EQ(controller->Skybox0_D->GetFloat("_Alpha"), 0.25f);
  EXPECT_FLOAT_EQ(controller->Skybox0_N->GetFloat("_Alpha"), 0.75f);
  GameServices::Instance().Map().RegisterSkybox(nullptr);
}

TEST_F(MapFeaturesTest, TriggeredPropsAndSoundsFollowTheServersMapTriggers) {
  GameObject& bridge = GameObject::Create("Drawbridge");
  AnimatorStateController* bridgeState = States(bridge);
  bridge.AddComponent<MapTriggeredAnimation>()->triggerType = MapTriggerType::DRAWBRIDGE_DOWN;
  auto* chains = bridge.AddComponent<MapAudioSource>();
  auto* sound = bridge.AddComponent<MapTriggeredSound>();
  sound->audioSource = chains;
  sound->triggerType = MapTriggerType::DRAWBRIDGE_DOWN;
  // This object has neither an animator nor an audio source. Each component must report what it
  // lacks, by object name, and let the step go on.
  GameObject& silent = GameObject::Create("NoAnimator");
  silent.AddComponent<MapTriggeredAnimation>();
  silent.AddComponent<MapTriggeredSound>();
  env.engine.Step();
  EXPECT_TRUE(testsupport::HasLine(logs, "Animator missing on NoAnimator"));
  EXPECT_TRUE(testsupport::HasLine(logs, "AudioSource missing on NoAnimator"));
  EXPECT_EQ(bridgeState->GetState(), 0);
  EXPECT_EQ(chains->playCount(), 0) << "absent at start: silent";

  struct Step {
    std::set<MapTriggerType> triggers;
    int state, plays;
  };
  // Rows build on each other and the play count is never reset. The state is 1 exactly while the
  // trigger is present. The sound plays on a change of the set if the trigger is present after it
  // or was present before it: added gives 1, another trigger leaving gives 2, its own removal
  // gives 3, and a change with it absent on both sides adds nothing.
  const Step steps[] = {
      {{MapTriggerType::HIDDENPASSAGE}, 0, 0},                                  // unrelated, absent
      {{MapTriggerType::HIDDENPASSAGE, MapTriggerType::DRAWBRIDGE_DOWN}, 1, 1},  // added
      {{MapTriggerType::DRAWBRIDGE_DOWN}, 1, 2},                                // other change while present
      {{}, 0, 3},                                                               // removed: once more
      {{MapTriggerType::DRAWBRIDGE_UP}, 0, 3},                                  // absent again: silent
  };
  for (const Step& s : steps) {
    Triggers(s.triggers);
    EXPECT_EQ(bridgeState->GetState(), s.state);
    EXPECT_EQ(chains->playCount(), s.plays);
  }
}

TEST_F(MapFeaturesTest, TheWhoDiedCameraTakesOnlyTheWhoDiedSubphase) {
  GameObject& rig = GameObject::Create("WhoDiedRig");
  AnimatorStateController* states = States(rig);
  rig.AddComponent<WhoDiedCameraStateController>();
  env.engine.Step();
  for (WhoDiedAndHowSubphase other : {WhoDiedAndHowSubphase::LastWill, WhoDiedAndHowSubphase::DeathNote,
                                      WhoDiedAndHowSubphase::None}) {
    // The message carries 9, so a controller that ignored the subphase would leave state 0 and be
    // caught.
    sim->whoDiedAndHow.Raise(WhoDiedAndHowPhaseMessage(other, 9, 0, 0, ""));
    EXPECT_EQ(states->GetState(), 0) << ToString(other);
  }
  sim->whoDiedAndHow.Raise(WhoDiedAndHowPhaseMessage(WhoDiedAndHowSubphase::WhoDied, 6, 0, 0, ""));
  EXPECT_EQ(states->GetState(), 6);
}

TEST_F(MapFeaturesTest, AMapMaterialReplacesTheRenderersOnlyForAListedMap) {
  GameObject& wall = GameObject::Create("Wall");
  auto* renderer = wall.AddComponent<platform::render::MeshRenderer>();
  auto own = std::make_shared<platform::render::Material>("Stone", platform::render::MaterialKind::Lit);
  auto snow = std::make_shared<platform::render::Material>("Snow", platform::render::MaterialKind::Lit);
  renderer->SetSharedMaterial(own);
  auto* byMap = wall.AddComponent<MapBasedMaterial>();
  byMap->entries = {{2, snow}};
  // The unlisted map comes first: once map 2 has put the snow on, the own material would no longer
  // be there to compare with.
  byMap->Validate(5);
  EXPECT_EQ(renderer->sharedMaterial(), own);
  byMap->Validate(2);
  EXPECT_EQ(renderer->sharedMaterial(), snow);
}

class RecordingCinematic final : public ICinematicPlayerSeam {
 public:
  // Differs from both the day and the night colour below, so the checks can tell which source set
  // the target.
  Color tint{0.5f, 0, 0, 1};
  Color GetGlobalTint() const override { return tint; }
};

TEST_F(MapFeaturesTest, TheTintFadesAtItsRateToThePhasesColourAndACinematicsTintWins) {
  const Color day{1, 0.9f, 0.8f, 1}, night{0.2f, 0.3f, 0.6f, 1};
  GameObject& scene = GameObject::Create("ShaderColors");
  auto* colors = scene.AddComponent<GlobalShaderColors>();
  colors->dayColor = day;
  colors->nightColor = night;
  scene.AddComponent<GameShaderColors>()->globalShaderColors = colors;
  Phase(GamePhase::LOBBY);
  env.engine.Step();
  // Reads the colour the shaders get, which moves gradually; the target field on the component
  // jumps as soon as the phase or cinematic changes.
  auto applied = [] { return platform::render::ShaderGlobals::GetGlobalColor(kExteriorGlobalTintColor); };
  EXPECT_EQ(colors->targetExteriorGlobalTintColor, day) << "the lobby is day";
  // At one unit per second no channel between 0 and 1 needs more than a second, so 1.1 is enough
  // from any start in that range.
  env.engine.RunFor(1.1);
  EXPECT_EQ(applied(), day);
  EXPECT_EQ(platform::render::ShaderGlobals::GetGlobalColor(kGlobalTintColor), day);

  Phase(GamePhase::PLAY, PlayPhase::NIGHT_START);
  EXPECT_EQ(colors->targetExteriorGlobalTintColor, night);
  // Red goes from 1 towards 0.2 and reaches 1 - 0.25 = 0.75. Blue has only 0.2 to go, from 0.8 to
  // 0.6, so it has already arrived and must not overshoot.
  env.engine.RunFor(0.25);
  EXPECT_NEAR(applied().r, 0.75f, 0.02f) << "one unit per second";
  EXPECT_NEAR(applied().b, 0.6f, 0.001f) << "a channel closer than the step lands on its target";
  env.engine.RunFor(1);
  EXPECT_EQ(applied(), night);

  // A cinematic at night takes the tint and gives it back to the night, not the day.
  RecordingCinematic player;
  cinematic.OnCinematic.Raise(&player);
  EXPECT_EQ(colors->targetExteriorGlobalTintColor, player.tint);
  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(colors->targetExteriorGlobalTintColor, player.tint) << "the cinematic wins over the phase";
  env.engine.RunFor(1);
  EXPECT_EQ(applied(), player.tint);
  // Null ends the cinematic. The phase fed meanwhile was night, so that is the colour to return
  // to; the longest way is blue, 0 to 0.6, which fits in the second.
  cinematic.OnCinematic.Raise(nullptr);
  env.engine.RunFor(1);
  EXPECT_EQ(applied(), night);

  for (PlayPhase back : {PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW, PlayPhase::DAY}) {
    // Going back to night in each round matters: otherwise the second phase would find the day
    // colour already set by the first and prove nothing.
    Phase(GamePhase::PLAY, PlayPhase::NIGHT);
    Phase(GamePhase::PLAY, back);
    EXPECT_EQ(colors->targetExteriorGlobalTintColor, day) << ToString(back);
  }

  // A map's own colours replace the scene's.
  GameObject& map = GameObject::Create("MapColors");
  auto* mapColors = map.AddComponent<MapShaderColors>();
  mapColors->dayColor = {0.9f, 0.9f, 1, 1};
  // The loop above ended in the day phase, so the map's day colour is the one expected as target.
  env.engine.Step();
  EXPECT_EQ(colors->targetExteriorGlobalTintColor, mapColors->dayColor);
  GameServices::Instance().Map().RegisterMapShaderColors(nullptr);
}

TEST(LineOfSightUtilitiesTest, CornersInOrderAndALineParallelToThePlaneMeetsNothing) {
  testsupport::EngineScope env;
  GameObject& object = GameObject::Create("Box");
  object.transform()->SetPosition({10, 0, 0});
  auto* box = object.AddComponent<platform::BoxCollider>();
  box->center = {0, 1, 0};
  // Corners are position plus centre plus or minus half the size: x 10 ± 1, y 1 ± 2, z 0 ± 3.
  // Index 1 raises z, index 2 raises y, and index 7 has all three at their maximum.
  box->size = {2, 4, 6};
  std::array<Vector3, 8> verts;
  LineOfSightUtilities::GetBoxColliderVerts(*box, verts);
  EXPECT_EQ(verts[0], (Vector3{9, -1, -3}));
  EXPECT_EQ(verts[1], (Vector3{9, -1, 3}));
  EXPECT_EQ(verts[2], (Vector3{9, 3, -3}));
  EXPECT_EQ(verts[7], (Vector3{11, 3, 3}));

  // The arguments are line direction, line point, plane normal and plane point. From height 10 the
  // line drops one unit in y for each unit of -z, so it meets the ground at z = -10.
  const auto down = LineOfSightUtilities::IntersectPoint({0, -1, -1}, {0, 10, 0}, {0, 1, 0}, {0, 0, 0});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->y, 0, 1e-5);
  EXPECT_NEAR(down->z, -10, 1e-5);
  EXPECT_FALSE(LineOfSightUtilities::IntersectPoint({1, 0, 0}, {0, 10, 0}, {0, 1, 0}, {0, 0, 0}))
      << "a ray parallel to the ground is skipped, not divided by zero";
}

}  // namespace
