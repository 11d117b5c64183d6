#pragma once
// The town on the manual clock: a game model the test feeds with observations, the cast with
// a small catalog of its own, the town's cast installed over it, a recording network for the
// MOVE stream and scripted move input.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CameraService.h"
#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/game/GameSimulationSeams.h"
#include "client/game/HudMessageService.h"
#include "client/game/InteractablesService.h"
#include "client/game/ProfanityFilterService.h"
#include "client/world/TownServices.h"
#include "client/world/WorldInstall.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/INetworkService.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace worldtest {

// The values of one MOVE, copied out at send time so that a test can read them after the message
// itself is gone.
struct SentMove {
  float x, y, z;
  bool moving;
  int16_t zoneId;
};

// Both channels report success, so callers never see a failed send here. The channels are observed
// separately: onSend sees only what goes through Send, and moves fills only from SendUnreliable.
class RecordingNetwork final : public INetworkService {
 public:
  std::vector<SentMove> moves;
  // Sees every reliable message the town sends.
  std::function<void(GameMessage&)> onSend;
  bool Send(GameMessage& message) override {
    if (onSend) onSend(message);
    return true;
  }
  bool SendUnreliable(GameMessage& message) override {
    // Other unreliable messages are accepted but leave no trace.
    if (auto* move = dynamic_cast<MoveMessage*>(&message))
      moves.push_back({move->location.x, move->location.y, move->location.z, move->moving, move->zoneId});
    return true;
  }
};

class FakeTown final : public ITownServices {
 public:
  // Both pointers are null until WorldScene's constructor sets them. Cast() dereferences its
  // pointer, so it must not be called earlier.
  GameSimulation* sim = nullptr;
  CastService* cast = nullptr;
  // Mutable because the const Camera() hands out a non-const reference to it.
  mutable CameraService camera;
  bool cinematic = false, gameScene = true, chatScrolling = false;
  MoveInput input;
  GameSimulation* Simulation() const override { return sim; }
  CastService& Cast() const override { return *cast; }
  CameraService& Camera() const override { return camera; }
  bool CinematicInWorld() const override { return cinematic; }
  bool IsGameScene() const override { return gameScene; }
  bool IsChatScrolling() const override { return chatScrolling; }
  // The mask is ignored and reading consumes nothing: the same input is returned on each read
  // until the test assigns another.
  MoveInput ReadMoveInput(const IInputMask*) const override { return input; }
};

// The scene itself, for fixtures of other kinds (a window test) to hold.
struct WorldScene {
  // Members are destroyed in reverse order of declaration. The simulation therefore goes before
  // the services it was given pointers to, and the engine scope outlives the physics attached to
  // it.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  testsupport::CapturingLogger logger;
  CastService cast;
  InteractablesService interactables;
  CinematicService cinematic;
  HudMessageService hud;
  ProfanityFilterService filter;
  GameInterfaceService interface;
  RecordingNetwork network;
  StandInGameAudio audio;
  StandInGameSettings settings;
  std::unique_ptr<GameSimulation> sim;
  FakeTown town;
  std::unique_ptr<CastWorld> world;
  platform::PhysicsWorld physics;

  WorldScene() {
    RegisterWorldTemplates();
    CastOfCharactersFlatpacked catalog;
    // Skins 0, 1 and 2 become the base skins of characters 1, 2 and 3, so a test that asks for
    // skin 1 gets character 2.
    for (int32_t skin : {0, 1, 2}) {
      CharacterAsset a;
      a.templateKey = "Characters/TownsfolkPlaceholder";
      a.skinId = skin;
      a.characterId = skin + 1;
      a.isBaseSkin = true;
      catalog.characterAssets.push_back(a);
    }
    PetAsset pet;
    pet.templateKey = "Pets/PetPlaceholder";
    // One asset is reused because push_back stores a copy; the catalog ends up with pets 1 and 2
    // sharing a template.
    for (int32_t id : {1, 2}) {
      pet.petId = id;
      catalog.petAssets.push_back(pet);
    }
    cast.SetCatalog(catalog);
    cast.Init();
    GameSimulationContext context;
    context.logger = &logger;
    context.cast = &cast;
    context.interactables = &interactables;
    context.cinematic = &cinematic;
    context.hudMessage = &hud;
    context.profanityFilter = &filter;
    context.interface = &interface;
    context.network = &network;
    context.audio = &audio;
    context.settings = &settings;
    sim = std::make_unique<GameSimulation>(context);
    town.sim = sim.get();
    town.cast = &cast;
    // The services are registered only once the simulation and cast pointers are filled in, and
    // before the cast world is built.
    SetTownServices(&town);
    world = std::make_unique<CastWorld>(cast);
    cast.Start();
    physics.Attach(env.engine);
    Layers::LookUp();
  }
  ~WorldScene() {
    // The world goes first, while the town services are still registered and the simulation is
    // alive. The registration is then cleared, since it points at a member that is about to be
    // destroyed.
    world.reset();
    SetTownServices(nullptr);
  }
  // A copy would hold a simulation context and a registration that point into the first scene's
  // members.
  WorldScene(const WorldScene&) = delete;
  WorldScene& operator=(const WorldScene&) = delete;

  GameObservations& store() { return *sim->observations; }

  // Builds a new observation for each call, so a field that fill leaves alone has the type's
  // default and not the value fed last time. The store handles it before Feed returns.
  template <typename T, typename Fill>
  void Feed(ObservationStatus status, Fill fill, bool reliable = true) {
    auto o = std::make_shared<T>();
    o->observationStatus = status;
    o->isReliable = reliable;
    fill(*o->Data);
    store().HandleObservation(o);
  }
  // Leaving out the second argument feeds NONE, which replaces an earlier play phase.
  void Phase(GamePhase game, PlayPhase play = PlayPhase::NONE) {
    Feed<GameInfoObservation>(ObservationStatus::UPDATED, [&](GameInfo& d) {
      d.gamePhase = game;
      d.playPhase = play;
    });
  }
  // Sets the position in both places that hold it, the simulation's own field and the observation,
  // so that they agree.
  void Me(int32_t position) {
    sim->myPosition = position;
    Feed<OwnInfoObservation>(ObservationStatus::UPDATED, [&](OwnInfo& d) { d.myPosition = position; });
  }
  // A seat with a player, a look and an avatar standing at `at`.
  void Seat(int32_t position, int32_t guid, int32_t skin, int32_t pet = 0, Location at = {10, 2, 10}, int32_t zone = -1) {
    Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
      d.position = position;
      d.valid = true;
      d.alive = true;
      d.gameName = "P" + std::to_string(position);
    });
    // The player and the look are fed before the avatar, so both are already in the store when the
    // avatar's observation arrives.
    Look(position, skin, pet);
    Avatar(position, guid, at, zone);
  }
  void Look(int32_t position, int32_t skin, int32_t pet) {
    Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [&](PlayerCustomizationSelections& d) {
      d.playerPosition = position;
      d.skinId = skin;
      d.petId = pet;
    });
  }
  // The default status starts an avatar. To report a later step of the same one, pass UPDATED,
  // with reliable and moving set as the test needs.
  void Avatar(int32_t position, int32_t guid, Location at, int32_t zone = -1,
              ObservationStatus status = ObservationStatus::STARTED, bool reliable = true, bool moving = false) {
    Feed<AvatarObservation>(status, [&](AvatarState& d) {
      d.playerPosition = position;
      d.guid = guid;
      d.location = at;
      d.zoneId = zone;
      d.moving = moving;
    }, reliable);
  }
  // A dead player's seat: its look and a ghost avatar, no living one.
  void GhostSeat(int32_t position, int32_t guid, int32_t skin, int32_t pet = 0, Location at = {1, 2, 3}) {
    // Unlike Seat, this leaves alive and the zone unset, so both keep their defaults.
    Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
      d.position = position;
      d.valid = true;
      d.gameName = "Ghost";
    });
    Look(position, skin, pet);
    Feed<GhostAvatarObservation>(ObservationStatus::STARTED, [&](AvatarState& d) {
      d.playerPosition = position;
      d.guid = guid;
      d.location = at;
    });
  }
  HxmCharacter* At(int32_t position) const { return world->GetCharacterByPosition(position); }

  // Counts from the last time moves was cleared; a MOVE that reports standing still is left out.
  size_t MovingMoves() const {
    size_t n = 0;
    for (const SentMove& m : network.moves) n += m.moving ? 1 : 0;
    return n;
  }

  // The main camera looking straight down, +z up the screen.
  platform::Camera& TopDownCamera() {
    auto& cameraObject = platform::GameObject::Create("Main Camera");
    cameraObject.transform()->SetPosition({0, 100, 0});
    cameraObject.transform()->SetRotation(platform::Quaternion::Euler(90, 0, 0));
    auto* camera = cameraObject.AddComponent<platform::Camera>();
    camera->SetOrthographicSize(300);
    // Makes the new camera the one reached through the town's Camera().
    town.camera.mainCamera = camera;
    return *camera;
  }

  // Touch-and-hold at a few places around the screen point of `at` (seen by the top-down
  // camera): only a touch farther than 10 pixels and off the UI walks the local figure.
  void ExpectTouchesWalkOnlyFarAndOffTheUi(platform::Camera& camera, platform::Vector3 at) {
    const platform::Vector3 screenAt = camera.WorldToScreenPoint(at);
    struct Case {
      const char* name;
      platform::Vector2 offset;
      bool overUi;
      bool moves;
    };
    // The offset {6, 6} lies about 8.5 pixels away, inside the limit although its parts add up to
    // 12. The third case repeats the first one's distance, so only the UI flag differs.
    const Case cases[] = {
        {"far to the right", {200, 0}, false, true},
        {"within 10 pixels", {6, 6}, false, false},
        {"on a UI element", {200, 0}, true, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Moves left from the case before must not count towards this one.
      network.moves.clear();
      town.input = {};
      town.input.touchDown = town.input.pointerHeld = true;
      town.input.touchOverUi = c.overUi;
      town.input.pointer = {screenAt.x + c.offset.x, screenAt.y + c.offset.y};
      for (int i = 0; i < 3; ++i) env.engine.Step(0.02);
      // Judged by the MOVE stream and not by the figure's position: one moving message within the
      // three steps is enough.
      EXPECT_EQ(MovingMoves() > 0, c.moves);
      town.input = {};
      // Thirty steps, 0.6 seconds without input, let the figure settle before the next touch.
      for (int i = 0; i < 30; ++i) env.engine.Step(0.02);
    }
  }
};

// Googletest creates a new fixture object for each test, so no observation, move or registration
// carries over. The scene is complete before SetUp runs.
class WorldFixture : public ::testing::Test, public WorldScene {};

}  // namespace worldtest
