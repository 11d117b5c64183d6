#pragma once
// The one movement component of every living or ghost character. It holds one strategy, chosen
// by the state of the game, forwards every request to it and ticks it every frame or every
// physics step. When the state changes the choice is made again; a different choice exits the
// old strategy and creates and initialises a fresh one, which places the character.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "client/game/CastService.h"
#include "client/world/ExecutionOrder.h"
#include "client/world/movement/ICharacterMovement.h"
#include "platform/core/Component.h"

class CharacterMovement final : public platform::Component, public ICharacterMovement, public ICharacterMovementSeam {
 public:
  static constexpr int32_t kExecutionOrder = ExecutionOrder::CharacterMovement;

  enum class DelegateType : int32_t {
    NONE = 0,
    DEFAULT = 1,
    PLAYER_CHARACTER_MOVEMENT = 2,
    REMOTE_MOVEMENT = 3,
    PATH_WALKING = 4,
    ON_TRIAL = 5,
    DISCUSSION = 6,
    COUNT = 7,
  };
  enum class TickFrequency : int32_t { NONE = 0, UPDATE = 1, FIXED_UPDATE = 2 };

  // The facts the choice reads, gathered once per choice.
  struct Situation {
    bool cinematicInWorld = false;
    bool gameScene = true;
    bool usingProp = false;
    bool localSilhouette = false;
    bool isMain = false;
    bool isGhost = false;
    GamePhase gamePhase = GamePhase::NONE;
    PlayPhase playPhase = PlayPhase::NONE;
    bool isDefendant = false;
  };
  static DelegateType Choose(const Situation& s);
  static const char* ToString(DelegateType type);

  ICharacterMovement* Init(HxmCharacter* character) override;
  void ValidateMovementDelegate() override;
  DelegateType GetMovementDelegateType() const;

  bool IsPhysicsBased() override { return movementDelegate && movementDelegate->IsPhysicsBased(); }
  bool IsFreeRoam() override { return movementDelegate && movementDelegate->IsFreeRoam(); }
  void ServerMove(platform::Vector3 p, bool keepMoving, int zoneId) override {
    if (movementDelegate) movementDelegate->ServerMove(p, keepMoving, zoneId);
  }
  void ServerTeleport(platform::Vector3 p, int zoneId) override {
    if (movementDelegate) movementDelegate->ServerTeleport(p, zoneId);
  }
  void Teleport(platform::Vector3 p) override {
    if (movementDelegate) movementDelegate->Teleport(p);
  }
  void Move(platform::Vector3 p, bool keepMoving) override {
    if (movementDelegate) movementDelegate->Move(p, keepMoving);
  }
  void Tick(float dt) override {
    if (movementDelegate) movementDelegate->Tick(dt);
  }
  void AttachTo(platform::Transform* t) override {
    if (movementDelegate) movementDelegate->AttachTo(t);
  }
  void Exit() override {}

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  ICharacterMovement* movementDelegate_() const { return movementDelegate.get(); }
  DelegateType currentMovementDelegateType = DelegateType::NONE;
  TickFrequency tickFrequency = TickFrequency::UPDATE;
  HxmCharacter* hxmCharacter = nullptr;

 private:
  std::unique_ptr<ICharacterMovement> movementDelegate;
};
