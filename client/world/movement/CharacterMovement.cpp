/*
 * Picks how a character moves from the state of the game and swaps the strategy when that choice
 * changes. ValidateMovementDelegate gathers the facts, lets Choose map them to a type, and on a
 * difference replaces the strategy and sets the rigidbody and the tick rate to suit it. Update and
 * FixedUpdate are both called by the engine, but the tick rate lets just one of them through. A
 * change in the game's state takes effect here only when ValidateMovementDelegate is called again.
 */
#include "client/world/movement/CharacterMovement.h"

#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/movement/PlayerCharacterMovement.h"
#include "client/world/movement/RemotePlayerMovement.h"
#include "client/world/movement/ScriptedMovements.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/physics/Physics.h"

namespace {

using Factory = std::function<std::unique_ptr<ICharacterMovement>()>;
// Indexed by the value of DelegateType, so the order must follow the enum and a new type needs its
// entry at the same place. Slot 0 is empty, and calling it would throw; Choose never returns NONE.
const std::array<Factory, 7>& Factory_() {
  static const std::array<Factory, 7> table = {
      Factory{},
      [] { return std::make_unique<DefaultCharacterMovement>(); },
      [] { return std::make_unique<PlayerCharacterMovement>(); },
      [] { return std::make_unique<RemotePlayerMovement>(); },
      [] { return std::make_unique<CharacterPathWalking>(); },
      [] { return std::make_unique<TrialDefendantMovement>(); },
      [] { return std::make_unique<DiscussionCharacterMovement>(); },
  };
  return table;
}

}  // namespace

const char* CharacterMovement::ToString(DelegateType type) {
  switch (type) {
    case DelegateType::NONE: return "NONE";
    case DelegateType::DEFAULT: return "DEFAULT";
    case DelegateType::PLAYER_CHARACTER_MOVEMENT: return "PLAYER_CHARACTER_MOVEMENT";
    case DelegateType::REMOTE_MOVEMENT: return "REMOTE_MOVEMENT";
    case DelegateType::PATH_WALKING: return "PATH_WALKING";
    case DelegateType::ON_TRIAL: return "ON_TRIAL";
    case DelegateType::DISCUSSION: return "DISCUSSION";
    case DelegateType::COUNT: return "COUNT";
  }
  return "UNKNOWN";
}

// The first rule that matches wins, so the order carries meaning. A ghost who uses a prop gets
// DEFAULT, because that test comes before the ghost's own movement.
CharacterMovement::DelegateType CharacterMovement::Choose(const Situation& s) {
  const DelegateType own = s.isMain ? DelegateType::PLAYER_CHARACTER_MOVEMENT : DelegateType::REMOTE_MOVEMENT;
  if (s.cinematicInWorld || !s.gameScene || s.usingProp) return DelegateType::DEFAULT;
  if (s.localSilhouette && s.isMain) return DelegateType::DEFAULT;
  // Comes before the phases: a ghost keeps its own movement during a discussion or trial, where
  // the living are placed.
  if (s.isGhost) return own;
  if (s.gamePhase == GamePhase::LOBBY || s.gamePhase == GamePhase::ROLE_REVEAL) return own;
  if (s.gamePhase != GamePhase::PLAY) return DelegateType::DEFAULT;
  switch (s.playPhase) {
    case PlayPhase::DAY:
    case PlayPhase::NIGHT_START:
    case PlayPhase::FIRST_DAY:
      return DelegateType::PATH_WALKING;
    case PlayPhase::DISCUSSION:
    case PlayPhase::VOTING:
    case PlayPhase::VOTING_RESULTS:
    case PlayPhase::TRIBUNAL:
      return DelegateType::DISCUSSION;
    case PlayPhase::TRIAL:
      // Of the living, the defendant alone gets the trial's movement; the others fall back to
      // DEFAULT.
      return s.isDefendant ? DelegateType::ON_TRIAL : DelegateType::DEFAULT;
    case PlayPhase::NIGHT:
    case PlayPhase::NIGHT_END_CINEMATIC:
    case PlayPhase::NIGHT_WRAP_UP:
      return own;
    default:
      return DelegateType::DEFAULT;
  }
}

// Facts that cannot be read count as false: without a character it is neither main, ghost nor
// defendant, and without trial data nobody is the defendant.
CharacterMovement::DelegateType CharacterMovement::GetMovementDelegateType() const {
  Situation s;
  const ITownServices& town = Town();
  s.cinematicInWorld = town.CinematicInWorld();
  s.gameScene = town.IsGameScene();
  s.usingProp = hxmCharacter && hxmCharacter->isUsingInteractable();
  CastWorld* world = CastWorld::Current();
  s.localSilhouette = world && world->HasLocalSilhouette();
  s.isMain = hxmCharacter && hxmCharacter->isMainCharacter;
  s.isGhost = hxmCharacter && hxmCharacter->isGhost;
  s.gamePhase = town::GetGamePhase();
  s.playPhase = town::GetPlayPhase();
  if (const GameSimulation* sim = town.Simulation(); sim && sim->trialData.Data() && hxmCharacter)
    s.isDefendant = sim->trialData.Data()->defendantPosition == hxmCharacter->position();
  return Choose(s);
}

ICharacterMovement* CharacterMovement::Init(HxmCharacter* character) {
  // Set before the choice, which reads the character's flags and position.
  hxmCharacter = character;
  ValidateMovementDelegate();
  // Returns this component and not the strategy, so the caller's pointer survives a later swap.
  return this;
}

void CharacterMovement::ValidateMovementDelegate() {
  const DelegateType t = GetMovementDelegateType();
  // The same choice keeps the running strategy together with its state.
  if (t == currentMovementDelegateType) return;
  // Recorded before the new strategy starts, so a nested call that reaches the same choice returns
  // at once.
  currentMovementDelegateType = t;
  platform::PlatformLog(platform::LogLevel::Info, "CharacterMovement::ValidateMovementDelegate character " +
                                                      std::to_string(hxmCharacter ? hxmCharacter->position() : -1) +
                                                      " delegate " + ToString(t));
  // The old strategy lets go before the new one places the character. The assignment below then
  // destroys it, so a pointer from movementDelegate_() must not be kept across a change.
  if (movementDelegate) movementDelegate->Exit();
  movementDelegate = Factory_()[static_cast<size_t>(t)]();
  movementDelegate->Init(hxmCharacter);
  auto* body = GetComponent<platform::Rigidbody>();
  // A physics-based strategy needs a body that collides and takes velocity. For the others the
  // body turns kinematic, so that gravity and contacts do not move a character the strategy places
  // itself.
  if (movementDelegate->IsPhysicsBased()) {
    tickFrequency = TickFrequency::FIXED_UPDATE;
    if (body) {
      body->detectCollisions = true;
      body->isKinematic = false;
    } else {
      platform::PlatformLog(platform::LogLevel::Warning,
                            "Character " + name() + " has no rigidbody but is using physics based movement!");
    }
  } else {
    tickFrequency = TickFrequency::UPDATE;
    if (body) {
      body->detectCollisions = false;
      body->isKinematic = true;
    }
  }
}

void CharacterMovement::Update() {
  if (tickFrequency == TickFrequency::UPDATE) Tick(static_cast<float>(platform::Engine::Current().deltaTime()));
}

void CharacterMovement::FixedUpdate() {
  if (tickFrequency == TickFrequency::FIXED_UPDATE) Tick(static_cast<float>(platform::Engine::Current().fixedDeltaTime()));
}

void CharacterMovement::OnDestroy() {
  // Exit runs while the strategy still exists; after the reset the forwarding methods find no
  // strategy and do nothing.
  if (movementDelegate) movementDelegate->Exit();
  movementDelegate.reset();
}
