#pragma once
// The strategies for the phases in which the game places and walks the characters itself:
// standing or held (DEFAULT), standing at the discussion (DISCUSSION), the walks between house
// and discussion point at the start of day and night (PATH_WALKING), the defendant's walk to
// the stand and back (ON_TRIAL); and the movements that live outside the strategy choice: a
// dead body's place and the depth sorting of cinematic figures.

#include <cstdint>
#include <optional>

#include "client/game/MapService.h"
#include "client/world/movement/CharacterMovementBase.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/SplinePath.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/GamePhases.h"

class CharacterSpriteMaterial;


// Standing where it was put (a prop in use, a cinematic, the phases without walking), or held
// at a transform.
class DefaultCharacterMovement : public CharacterMovementBase {
 public:
  bool shouldRun = false;
  bool keepMoving = false;
  platform::Ref<platform::Transform> attachTransform;

  ICharacterMovement* Init(HxmCharacter* character) override;
  bool IsFreeRoam() override;
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3, bool moving) override { keepMoving = moving; }
  void AttachTo(platform::Transform* transform) override;
  void Tick(float deltaTime) override;
  // Exactly there: a held character may stand below the walking height.
  void SetPosition(platform::Vector3 position) override;
};

// At the discussion point, the pet beside it.
class DiscussionCharacterMovement final : public DefaultCharacterMovement {
 public:
  ICharacterMovement* Init(HxmCharacter* character) override;
};

// The walk from the house to the discussion point when the day starts, and back when the
// night starts. The owner ticks it once a frame; each tick advances the walk and the house
// door by one step.
class CharacterPathWalking final : public CharacterMovementBase {
 public:
  static constexpr float DiscussionWalkTime = 4.5f;
  static constexpr float GoHomeWalkTime = 4.5f;
  // The night walk leaves the door shut until the walker is nearly home.
  static constexpr float kNightDoorWait = 3.0f;
  static constexpr float kDoorOpenSeconds = 1.0f;
  enum class WalkType : int32_t { None = 0, ToDiscussion = 1, ToHouse = 2 };

  bool shouldRun = false;
  bool keepMoving = false;
  WalkType walkType = WalkType::None;
  std::optional<WalkingPath> path;
  float deltaTimeRegister = 0;
  platform::Vector3 walkingPosition{};
  float deltaTime = 0;

  ICharacterMovement* Init(HxmCharacter* character) override;
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3, bool moving) override { keepMoving = moving; }
  void Tick(float deltaTime) override;
  void Exit() override;

  bool Walking() const { return walk_.has_value(); }
  bool DoorPending() const { return door_.has_value(); }

 private:
  struct Walk {
    int step = 0;
    float time = 0, totalTime = 0;
    platform::Vector3 start{}, end{};
    const platform::AnimationCurve* easing = nullptr;
    const platform::AnimationCurve* height = nullptr;
    float petWait = 0, petFollow = 0, petSpeed = 20;
    std::optional<platform::Vector3> petPoint;
  };
  struct Door {
    int32_t spotIdx = -1;
    float wait = 0;
    bool open = false;
  };
  // One step of each routine; false once it has ended.
  bool StepWalk(Walk& walk);
  bool StepDoor(Door& door);
  void SetDoorOpen(int32_t spotIdx, bool open) const;

  std::optional<Walk> walk_;
  std::optional<Door> door_;
};

// The defendant: along its trial path to the stand, held on the death animation while the
// trial runs, and back along the path when it returns.
class TrialDefendantMovement final : public CharacterMovementBase {
 public:
  static constexpr float defaultSpeed = 20;
  // The pet trails the walker by this much of the path, and runs this much faster.
  static constexpr float kPetTrail = 2;
  static constexpr float kPetSpeedFactor = 1.2f;

  bool keepMoving = false;
  const platform::SplinePath* followPath = nullptr;
  float distanceTravelled = 0;
  float actualSpeed = defaultSpeed;
  platform::Ref<platform::Transform> attachTransform;
  TrialPhase currentPhase = TrialPhase::NONE;
  platform::Vector3 petTrialOffset{7, 0, 3};
  bool shouldResetPet = false;

  ICharacterMovement* Init(HxmCharacter* character) override;
  void AttachTo(platform::Transform* transform) override;
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3, bool moving) override { keepMoving = moving; }
  void SetPosition(platform::Vector3 position) override;
  void Exit() override;
  void Tick(float deltaTime) override;
  void TickFollow(float deltaTime);
  void TickAttached(float deltaTime);

 private:
  void SetBillboard(bool enabled) const;
};

// A dead body lies at its spot in the town, or in the jail cell while the local player is
// jailed and the body is the one executed there.
class DeadBodyMovement final : public platform::Component, public ICharacterMovement {
 public:
  bool shouldRun = false;
  bool keepMoving = false;
  HxmCharacter* hxmCharacter = nullptr;
  std::optional<DeadBodyState> deadBodyState;

  void SetDeadBodyState(const DeadBodyState& state) { deadBodyState = state; }
  void SetPosition(platform::Vector3 position);

  ICharacterMovement* Init(HxmCharacter* character) override;
  bool IsPhysicsBased() override { return false; }
  bool IsFreeRoam() override { return false; }
  void ServerMove(platform::Vector3, bool moving, int) override { keepMoving = moving; }
  void ServerTeleport(platform::Vector3 position, int) override { Teleport(position); }
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3, bool moving) override { keepMoving = moving; }
  void Tick(float deltaTime) override;
  void AttachTo(platform::Transform*) override {}
  void Exit() override { gameInfoChanged_.Reset(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override { Exit(); }

 private:
  void MoveToTownSpot();
  platform::Subscription gameInfoChanged_;
};

// Keeps a cinematic figure's place in the depth sorting up to date.
class CinematicMovement final : public platform::Component {
 public:
  CharacterSpriteMaterial* characterSpriteMaterial = nullptr;
  void Start() override;
  void Update() override;
};
