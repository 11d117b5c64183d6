#pragma once
// The pet that walks beside a character: it copies its owner's render layer (so it shows in
// the same zone), and shows or hides by the game's phase through its animator.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "rules/records/GamePhases.h"

class HxmCharacter;
class PetMovement;

// On the root of each pet template.
class PetModel final : public platform::Component {
 public:
  int32_t skinId = 0;
  bool isBaseSkin = false;
  platform::Vector3 followPosition{};
  std::string petName;
  std::string l10nNameKey;
};

class Pet final : public platform::Component {
 public:
  enum class State : int32_t { NONE = 0, DISAPPEARED = 1 };
  enum class NoCharacterMode : int32_t { DELETE = 0, DISAPPEAR = 1, REMAIN = 2 };

  State currentState = State::NONE;
  std::string m_petName;
  int layerMaskLayer = 0;
  int32_t petSkinId = 0;
  platform::Ref<HxmCharacter> hxmCharacter;
  bool inGameModel = true;
  PetMovement* petMovement = nullptr;
  NoCharacterMode noCharacterMode = NoCharacterMode::DELETE;

  // The play phases in which the pet is shown again.
  static bool IsPetPhase(PlayPhase phase);

  // Puts the pet at its owner's follow point at once and takes the owner's layer.
  void WarpToCharacter();
  void ValidatePetLayer();
  void SetState(State state);
  void ValidateState();
  void SetNoCharacterMode(NoCharacterMode mode);
  void Destroy();

  void Start() override;
  void FixedUpdate() override;

 private:
  PetMovement& Movement();
};

// The placeholder pet ("Pets/PetPlaceholder") every pet of the catalog is shown as for now.
void RegisterPetTemplates();
